#!/usr/bin/env bash
# Stitches the example photographs <data>/real/weir/*.jpg into <out>/weir.jpg with the built
# program, unattended. Usage: tools/run-example.sh <data folder> <output folder> [program]
# Without a program it runs build/bin/vexora of this tree; a test passes the one it tests.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <data folder> <output folder> [program]" >&2
  exit 1
fi
program="${3:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/vexora}"
if [ ! -x "$program" ]; then
  echo "stitch-example: $program is not built" >&2
  exit 1
fi
data=$(cd "$1" && pwd)
mkdir -p "$2"
out="$(cd "$2" && pwd)/weir.jpg"
shopt -s nullglob
photos=("$data"/real/weir/*.jpg)
if [ ${#photos[@]} -eq 0 ]; then
  echo "stitch-example: no photographs in $data/real/weir" >&2
  exit 1
fi
# Without a display the program runs on Qt's offscreen platform by itself.
status=0
"$program" -pA -pR -o "$out" -x "${photos[@]}" || status=$?
if [ ! -s "$out" ]; then
  echo "stitch-example: $out was not written (status $status)" >&2
  exit $((status == 0 ? 1 : status))
fi
if [ $status -ne 0 ]; then
  echo "stitch-example: vexora ended with status $status" >&2
  exit $status
fi
echo "stitch-example: wrote $out"
