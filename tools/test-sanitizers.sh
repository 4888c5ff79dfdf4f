#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize
# (or the folder given as the first argument) and runs the whole suite: the first error stops
# the test that hit it, leaks are reported. Needs the packages of tools/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${1:-build-sanitize}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE= -DVX_SANITIZE=address,undefined >/dev/null
cmake --build "$dir"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Only leaks inside Qt's offscreen platform plug-in are suppressed.
export LSAN_OPTIONS="suppressions=$root/tools/sanitizer-leaks.supp:print_suppressions=0"
cd "$dir"
ctest --output-on-failure -j "$(nproc)" --timeout 1200
