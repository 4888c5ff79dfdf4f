#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh tests
# The tests are turned on here, also in a build folder that tools/stitch-example.sh began.
if [ "${CI:-}" = true ]; then
  # A throw-away build: no debug information, no benchmarks.
  bash tools/build.sh -DVX_BUILD_TESTS=ON -DVX_DEBUG_INFO=OFF -DVX_BUILD_BENCH=OFF
else
  bash tools/build.sh -DVX_BUILD_TESTS=ON -DVX_BUILD_BENCH=ON
fi
cd build
# Two jobs more than cores: part of the time the tests wait for a browser, a process or a
# timer, and the extra jobs fill those waits (measured on 2 cores: 451 s against 484 s).
ctest --output-on-failure -j "$(($(nproc) + 2))" --timeout 600
