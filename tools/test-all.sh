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
ctest --output-on-failure -j "$(nproc)" --timeout 600
