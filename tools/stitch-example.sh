#!/usr/bin/env bash
# Installs the dependencies, builds the program and stitches the example photographs
# ../shared/data/real/weir into out/weir.jpg.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
bash tools/run-example.sh "${VX_TEST_DATA:-$PWD/../shared/data}" "$PWD/out"
