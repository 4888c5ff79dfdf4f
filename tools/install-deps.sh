#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12. Safe to run again:
# packages already present are not touched.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qtbase5-dev qttools5-dev-tools
  libjpeg62-turbo-dev liblcms2-dev libimath-dev libtnt-dev libjama-dev
  libtiff-dev libpng-dev libraw-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev qtbase5-private-dev locales lld
  chromium chromium-driver
)
LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)

fail() { echo "install-deps: $*" >&2; exit 1; }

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
  echo "install-deps: all packages present"
fi

# Locale tests need a comma-decimal locale; generate only what is absent.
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
