#!/usr/bin/env bash
# Installs the dependencies, builds the program and stitches the example photographs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
if [ ! -x build/bin/vexora ]; then
  echo "stitch-example: stitching is not available yet (the command line is not built)" >&2
  exit 1
fi
DATA="${VX_TEST_DATA:-$(cd .. && pwd)/shared/data}"
mkdir -p out
build/bin/vexora -mm -i "$DATA/real/weir" -pA -pR -o "$PWD/out/weir.jpg" -x
echo "stitch-example: wrote out/weir.jpg"
