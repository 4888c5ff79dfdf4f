#!/usr/bin/env bash
# Makes the screenshots of the manual and the viewer documentation from the real program, in
# German, English and French, on a virtual 1366x768 screen with a window manager. Run it by hand
# after the window changes, then check the pictures and commit them:
#   bash tools/manual-screenshots.sh [build folder]
# Needs xvfb, openbox, imagemagick, xdotool and chromium (apt-get install -y xvfb openbox
# imagemagick xdotool chromium) and the photographs in ../shared/data.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "${1:-build}")
data=$(realpath "${VX_TEST_DATA:-../shared/data}")
program="$build/bin/vexora"
[ -x "$program" ] || { echo "$0: build the program first ($program)" >&2; exit 2; }
[ -d "$data/real/weir" ] || { echo "$0: photographs missing in $data" >&2; exit 2; }
for tool in Xvfb openbox import xdotool chromium; do
  command -v "$tool" >/dev/null || { echo "$0: '$tool' is missing" >&2; exit 3; }
done

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
cleanup() {
  pkill -f -- "$program" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# wait_for <seconds> <command...>: polls the command until it succeeds.
wait_for() {
  local limit=$1
  shift
  for _ in $(seq $((limit * 2))); do
    "$@" && return 0
    sleep 0.5
  done
  echo "$0: gave up waiting for: $*" >&2
  return 1
}
window_up() { DISPLAY=$display xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
shot() { sleep 2; DISPLAY=$display import -window root "$1"; echo "wrote $1"; }

for lang in de en fr; do
  case $lang in
    de) locale=de_DE.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
    fr) locale=fr_FR.UTF-8 ;;
  esac
  out="$root/docs/manual/images/$lang"
  mkdir -p "$out"
  home="$work/home-$lang"
  mkdir -p "$home"
  run() { env -u QT_QPA_PLATFORM DISPLAY=$display HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            LANG=$locale LANGUAGE= LC_ALL=$locale "$program" "$@" >"$work/log-$lang" 2>&1 & }

  # The start window of a new user.
  run
  wait_for 60 window_up "Vexora 3"
  sleep 3
  shot "$out/wizard.png"
  pkill -f -- "$program"; sleep 1

  # The weir stitched and rendered, kept open; then the finishing tools.
  rm -f "$work/weir-$lang.jpg"
  run -pA -pR -o "$work/weir-$lang.jpg" "$data"/real/weir/*.jpg
  wait_for 180 test -s "$work/weir-$lang.jpg"
  shot "$out/main.png"
  DISPLAY=$display xdotool key F5
  shot "$out/toolbox.png"
  pkill -f -- "$program"; sleep 1
done

# The exported viewer page, from the command line, in a headless browser.
mkdir -p "$work/page"
env QT_QPA_PLATFORM=offscreen HOME="$work/home-en" XDG_CONFIG_HOME="$work/home-en/.config" \
  "$program" -pA -pR -oi "$work/page/weir.html" -x "$data"/real/weir/*.jpg
browser_flags=(--headless --disable-gpu --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/chromium" --window-size=1280,720
  --virtual-time-budget=8000)
[ "$(id -u)" -eq 0 ] && browser_flags+=(--no-sandbox)
# The page speaks no language of its own: one picture for the three documents.
mkdir -p "$root/docs/viewer/images"
chromium "${browser_flags[@]}" --screenshot="$work/viewer.png" "file://$work/page/weir.html" >/dev/null 2>&1
convert "$work/viewer.png" -quality 85 "$root/docs/viewer/images/viewer.jpg" # a photograph: JPEG
echo "wrote docs/viewer/images/viewer.jpg"
