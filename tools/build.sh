#!/usr/bin/env bash
# Configures and builds the whole tree in ./build (Ninja); arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE= "$@" >/dev/null
cmake --build build
