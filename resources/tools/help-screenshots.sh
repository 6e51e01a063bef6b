#!/usr/bin/env bash
# Takes the screenshots of the help pages from the real program: Kelvantrix with the showcase setup open,
# on a plain background the colour of the help pages, cut to the window.
# Needs xvfb, xauth, openbox, xdotool and imagemagick; run from the top of the repository after a build.
set -euo pipefail
program=$(pwd)/build/kelvantrix
setup=$(pwd)/tests/data/showcase.kx
pictures=$(pwd)/resources/help/pictures
background='#fbfaf8'
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT

display_number=96
while [ -e "/tmp/.X$display_number-lock" ]; do display_number=$((display_number + 1)); done
Xvfb ":$display_number" -screen 0 900x680x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=":$display_number" HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sleep 1
convert -size 900x680 "xc:$background" "$tmp/background.png"
# display sets the root picture and then reports failure on a server without a window manager yet.
display -window root "$tmp/background.png" || true
openbox >/dev/null 2>&1 &
sleep 0.5
# Keep the pointer off the buttons, so no button shows its hover state or tooltip.
xdotool mousemove 3 3

"$program" >/dev/null 2>&1 &
program_pid=$!
sleep 3
xdotool key --delay 50 ctrl+o
sleep 1
xdotool type --delay 10 "$setup"
xdotool key Return
sleep 1.5
import -window root "$tmp/screen.png"
# Everything of the background colour around the window goes; the cut-out parts of the skinned window keep
# it, so the window stands on the page as on a desktop.
convert "$tmp/screen.png" -fuzz 1% -trim +repage -strip "$pictures/main-window.png"
# End the program while its display is still there, then the display and the window manager.
kill "$program_pid"
wait "$program_pid" || true
echo "saved $pictures/main-window.png"
