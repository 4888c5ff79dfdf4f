#!/usr/bin/env bash
# Runs a program on a virtual X screen, saves a picture of the screen after a wait and ends
# the program. Usage: tools/screenshot.sh OUT.png SECONDS -- COMMAND [ARGUMENTS...]
# Needs xvfb-run (package xvfb) and ImageMagick's import (package imagemagick, a hand tool:
# apt-get install -y imagemagick).
set -euo pipefail

usage() {
  echo "usage: $0 OUT.png SECONDS -- COMMAND [ARGUMENTS...]" >&2
  exit 2
}
[ $# -ge 4 ] || usage
out=$1
seconds=$2
[ "$3" = "--" ] || usage
shift 3
[[ "$seconds" =~ ^[0-9]+([.][0-9]+)?$ ]] || usage

for tool in xvfb-run import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    case $tool in
      xvfb-run) package=xvfb ;;
      import) package=imagemagick ;;
    esac
    echo "$0: '$tool' is missing; install it with: apt-get install -y $package" >&2
    exit 3
  fi
done

out=$(realpath -m -- "$out")
# Inside the X session: start the program, wait, take the picture, end the program.
# The picture's status decides the script's.
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  out=$1 seconds=$2
  shift 2
  "$@" &
  program=$!
  sleep "$seconds"
  status=0
  import -window root "$out" || status=$?
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  exit $status
' screenshot "$out" "$seconds" "$@"
echo "$0: wrote $out"
