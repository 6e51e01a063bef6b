#!/usr/bin/env bash
# Makes the README's screenshots of the main window on a plain desktop:
#   docs/screenshot.sh [OUT.png] [SCALE] [filled|empty]
# "filled" opens the showcase setup (the default), "empty" shows the window as a first start does.
# SCALE is the screen's scale factor (1 or 1.5, say). Needs xvfb, xauth, openbox, xdotool and
# imagemagick; run from the top of the repository after a build.
set -euo pipefail
out=${1:-docs/screenshot.png}
scale=${2:-1}
mode=${3:-filled}
program=$(pwd)/build/kelvantrix
setup=$(pwd)/tests/data/showcase.kx
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
width=$(awk "BEGIN { printf \"%d\", 900 * $scale }")
height=$(awk "BEGIN { printf \"%d\", 640 * $scale }")
display_number=97
Xvfb :$display_number -screen 0 ${width}x${height}x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:$display_number HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
export QT_SCALE_FACTOR=$scale
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sleep 1
convert -size ${width}x${height} gradient:'#55606b'-'#262c33' "$tmp/desktop.png"
display -window root "$tmp/desktop.png" &
sleep 0.5
openbox >/dev/null 2>&1 &
sleep 0.5
"$program" >/dev/null 2>&1 &
sleep 3
if [ "$mode" = filled ]; then
    xdotool key --delay 50 ctrl+o
    sleep 1
    xdotool type --delay 10 "$setup"
    xdotool key Return
    sleep 1
    # Point at Remove item, so its tooltip shows.
    xdotool mousemove $(awk "BEGIN { printf \"%d %d\", 390 * $scale, 355 * $scale }")
else
    xdotool mousemove 1 1
fi
sleep 1
import -window root "$out"
echo "saved $out"
