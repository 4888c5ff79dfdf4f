#!/usr/bin/env bash
# Installs what Vexora needs on Debian 12. Safe to run again: packages already present are not
# touched. Usage: install-deps.sh [program|tests]
#   program  the compiler, the build tools and the libraries the program is built from and runs on
#   tests    those, and what the tests and benchmarks need in addition (the default)
set -euo pipefail

PROGRAM_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qtbase5-dev qttools5-dev-tools qttranslations5-l10n
  libjpeg62-turbo-dev liblcms2-dev libimath-dev libtnt-dev libjama-dev
  libtiff-dev libpng-dev libraw-dev
  libxcb1-dev qtbase5-private-dev lld
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  locales chromium chromium-driver
)
# Locale tests need comma-decimal locales.
TEST_LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)

fail() { echo "install-deps: $*" >&2; exit 1; }

set_name=${1:-tests}
case $set_name in
  program) PACKAGES=("${PROGRAM_PACKAGES[@]}"); LOCALES=() ;;
  tests) PACKAGES=("${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"); LOCALES=("${TEST_LOCALES[@]}") ;;
  *) fail "unknown set '$set_name' (program or tests)" ;;
esac

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || fail "run as root or install sudo"
  SUDO=(sudo)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q || fail "apt-get update failed"
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" \
    || fail "apt-get install failed for: ${missing[*]}"
else
  echo "install-deps: all packages of the $set_name set present"
fi

# Generate only the locales that are absent.
need_gen=0
for l in "${LOCALES[@]}"; do
  norm=$(echo "$l" | sed 's/UTF-8/utf8/')
  locale -a 2>/dev/null | grep -qx "$norm" && continue
  need_gen=1
  grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
done
if [ "$need_gen" -eq 1 ]; then
  "${SUDO[@]}" locale-gen >/dev/null || fail "locale-gen failed"
fi
exit 0
