#!/bin/sh
# Starts Kelvantrix in a private X server, then takes the X server away, as when a remote desktop
# session drops. The program must end without crashing. Exit code 77 tells CTest to skip where Xvfb
# is not installed.
set -u
program=$1
command -v Xvfb >/dev/null 2>&1 || { echo "skipped: Xvfb is not installed"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
display_number=$(( 120 + $$ % 200 ))
Xvfb :$display_number -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
sleep 1
HOME=$home XDG_CONFIG_HOME=$home/config DISPLAY=:$display_number QT_QPA_PLATFORM=xcb "$program" >"$home/out.txt" 2>&1 &
pid=$!
sleep 3
kill "$server"
wait "$server" 2>/dev/null
status=0
wait "$pid" || status=$?
cat "$home/out.txt"
# 128 + a signal number means the program died of that signal (11: a crash, 6: an abort).
if [ "$status" -gt 128 ]; then
    echo "FAIL: Kelvantrix died of signal $((status - 128)) when the display went away"
    exit 1
fi
echo "Kelvantrix ended with status $status when the display went away"
