#!/usr/bin/env bash
# Fails when building the program target would build a test, a benchmark or a sanitizer copy:
# a file of tests/ or bench/ (source or build folder) among everything Ninja needs for the
# target, a command with -fsanitize, or a link against GoogleTest or Google Benchmark.
# Usage: check-program-closure.sh [--sanitized-build] <build folder> <target> <source folder> [ninja]
# --sanitized-build: the whole tree is instrumented on purpose (VX_SANITIZE), -fsanitize is allowed.
set -uo pipefail
sanitized=0
if [ "${1:-}" = --sanitized-build ]; then
  sanitized=1
  shift
fi
if [ $# -lt 3 ]; then
  echo "usage: $0 [--sanitized-build] <build folder> <target> <source folder> [ninja]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
target=$2
source=$(cd "$3" && pwd) || exit 2
ninja=${4:-ninja}

if ! "$ninja" -C "$build" -t query "$target" >/dev/null 2>&1; then
  echo "check-program-closure: $build has no target $target" >&2
  exit 1
fi
inputs=$("$ninja" -C "$build" -t inputs "$target") || { echo "check-program-closure: ninja -t inputs failed" >&2; exit 1; }
commands=$("$ninja" -C "$build" -t commands "$target") || { echo "check-program-closure: ninja -t commands failed" >&2; exit 1; }

problems=0
refuse() {
  echo "check-program-closure: $target needs $1" >&2
  problems=$((problems + 1))
}

# Paths as the build sees them: relative to the build folder, or absolute. The build folder
# may lie inside the source folder, so its prefix goes first.
while IFS= read -r path; do
  [ -n "$path" ] || continue
  rel=$path
  case $rel in
    "$build"/*) rel=${rel#"$build"/} ;;
    "$source"/*) rel=${rel#"$source"/} ;;
    /*) continue ;; # outside headers and libraries
  esac
  case $rel in
    tests/* | bench/*) refuse "a test or benchmark file: $path" ;;
  esac
done <<< "$inputs"

while IFS= read -r cmd; do
  if [ $sanitized -eq 0 ] && [[ $cmd == *-fsanitize=* ]]; then
    refuse "a sanitizer build step: ${cmd:0:200}"
  fi
  if [[ $cmd =~ (lib(gtest|gmock|benchmark)[^/\ ]*\.(a|so)|-l(gtest|gmock|benchmark)([_a-z]*)?( |$)) ]]; then
    refuse "a link against a test or benchmark library (${BASH_REMATCH[1]}): ${cmd:0:200}"
  fi
done <<< "$commands"

if [ $problems -gt 0 ]; then
  echo "check-program-closure: $problems problem(s) in what $target builds" >&2
  exit 1
fi
echo "check-program-closure: $target builds $(grep -c -- ' -c ' <<< "$commands") files, none of a test, benchmark or sanitizer target"
