#!/usr/bin/env bash
# Installs the dependencies, builds the program and stitches the example photographs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
# build/bin/vexora starts, but its command line cannot align and render yet.
echo "stitch-example: stitching is not available yet (the command-line run is not built)" >&2
exit 1
