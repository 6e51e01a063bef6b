#!/usr/bin/env bash
# Makes docs/screenshot.png: Kelvantrix with the showcase setup open, on a plain desktop.
# Needs xvfb, xauth, openbox, xdotool and imagemagick; run from the top of the repository after a build.
set -euo pipefail
out=${1:-docs/screenshot.png}
program=$(pwd)/build/kelvantrix
setup=$(pwd)/tests/data/showcase.kx
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
display_number=97
Xvfb :$display_number -screen 0 900x640x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:$display_number HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sleep 1
convert -size 900x640 gradient:'#55606b'-'#262c33' "$tmp/desktop.png"
display -window root "$tmp/desktop.png" &
sleep 0.5
openbox >/dev/null 2>&1 &
sleep 0.5
"$program" >/dev/null 2>&1 &
sleep 2
xdotool key --delay 50 ctrl+o
sleep 1
xdotool type --delay 10 "$setup"
xdotool key Return
sleep 1
xdotool mousemove 390 355
sleep 0.8
import -window root "$out"
echo "saved $out"
