#!/usr/bin/env bash
# Installs what the program needs, builds the program alone (no test, no benchmark) and
# stitches the example photographs ../shared/data/real/weir into out/weir.jpg.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh program
# A new build folder leaves the tests, the benchmarks and the debug information out (their
# packages are not needed, and the first build is shorter);
# one configured before keeps its settings (tools/test-all.sh turns the tests on).
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE= -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCH=OFF -DVX_DEBUG_INFO=OFF >/dev/null
fi
cmake --build build --target vx_program
bash tools/run-example.sh "${VX_TEST_DATA:-$PWD/../shared/data}" "$PWD/out"
