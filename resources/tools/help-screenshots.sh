#!/usr/bin/env bash
# Takes the screenshots of the help pages from the real program: Kelvantrix with the showcase setup open,
# on a plain background the colour of the help pages, each picture cut to the window it shows.
# Needs xvfb, xauth, openbox, xdotool, x11-utils and imagemagick; run from the top of the repository after a
# build. Without arguments it takes every picture; name pictures (main-window.png update-question.png ...) to
# take only those. HELP_LANGUAGE=de takes the pictures of the German help (resources/help/de/pictures), with
# the program speaking German.
set -euo pipefail
program=$(pwd)/build/kelvantrix
setup=$(pwd)/tests/data/showcase.kx
scripts=$(pwd)/tests/data/toggles.kx
import_file=$(pwd)/tests/data/scripts.cfg
language=${HELP_LANGUAGE:-en}
case $language in
en)
    pictures=$(pwd)/resources/help/pictures
    choose_key=alt+k
    ;;
de)
    pictures=$(pwd)/resources/help/de/pictures
    choose_key=alt+w
    export LANGUAGE=de
    ;;
*)
    echo "no help pages in the language $language" >&2
    exit 1
    ;;
esac
mkdir -p "$pictures"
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

# The add-folder window offers the folders of the setup's game folder: the showcase setup's own game folder
# is not on this machine, so that picture is taken with a copy of the setup whose Quake II folder is made here.
games=$tmp/Games
mkdir -p "$games/Quake2/baseq2" "$games/Quake2/ctf" "$games/Quake2/rogue" "$games/Quake2/xatrix"
sed "1s|/home/player/Games|$games|g" "$setup" >"$tmp/showcase-here.kx"

# What the game runs at start there, for the window At start-up and the key chooser's keys bound by the game:
# its default.cfg in a pack file, the config it wrote at quit and an autoexec.cfg.
le32() {
    local byte
    for byte in 0 8 16 24; do printf "\\x$(printf %02x $((($1 >> byte) & 255)))"; done
}
make_pak() { # the pack file, the name of the one file in it, the file's contents
    local size=${#3}
    { printf 'PACK'; le32 $((12 + size)); le32 64; printf '%s' "$3"; printf '%s' "$2"
      head -c $((56 - ${#2})) /dev/zero; le32 12; le32 "$size"; } >"$1"
}
make_pak "$games/Quake2/baseq2/pak0.pak" default.cfg "$(printf '%s\n' 'unbindall' 'bind TAB "inven"' \
    'bind ENTER "invuse"' 'bind ESCAPE "togglemenu"' 'bind SPACE "+moveup"' 'bind CTRL "+attack"' \
    'bind UPARROW "+forward"' 'bind DOWNARROW "+back"' 'bind ALT "+strafe"' 'bind SHIFT "+speed"' \
    'bind MOUSE1 "+attack"' 'bind MOUSE2 "+forward"' 'bind F1 "cmd help"' 'bind F12 "screenshot"' \
    'set sensitivity 3' 'set crosshair 0' 'set hand 0' 'set fov 90')"
printf '%s\n' 'bind w "+forward"' 'bind s "+back"' 'bind a "+moveleft"' 'bind d "+moveright"' \
    'set sensitivity "6"' 'set crosshair "2"' 'set name "Ranger"' 'set hand "2" u' >"$games/Quake2/baseq2/config.cfg"
printf '%s\r\n' '// Created by Kelvantrix' 'bind MOUSE1 "+attack"' 'bind q "use Rocket Launcher"' \
    'set sensitivity "4.5"' 'set crosshair "2"' 'alias +zoom "fov 30; sensitivity 2"' \
    'alias -zoom "fov 90; sensitivity 4.5"' >"$games/Quake2/baseq2/autoexec.cfg"

wanted_pictures=("$@")
# Whether a picture is to be taken this time: every one when none was named.
wanted() {
    local picture
    [ ${#wanted_pictures[@]} -eq 0 ] && return 0
    for picture in "${wanted_pictures[@]}"; do
        [ "$picture" = "$1" ] && return 0
    done
    return 1
}

program_pid=
# Starts the program with a setup open and the keyboard focus in the item list.
start() {
    # Keep the pointer off the buttons, so no button shows its hover state or tooltip.
    xdotool mousemove 3 3
    "$program" >/dev/null 2>&1 &
    program_pid=$!
    sleep 3
    xdotool key --delay 50 ctrl+o
    sleep 1
    xdotool type --delay 10 "$1"
    xdotool key Return
    sleep 1.5
}

# Ends the program while its display is still there.
stop() {
    kill "$program_pid"
    wait "$program_pid" || true
}

# Sends keys to the window that has the focus, one after the other.
keys() {
    for key in "$@"; do
        xdotool key --delay 50 "$key"
        sleep 1
    done
}

# Everything of the background colour around the main window goes; the cut-out parts of the skinned window
# keep it, so the window stands on the page as on a desktop.
save_main_window() {
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -fuzz 1% -trim +repage -strip "$pictures/$1"
    echo "saved $pictures/$1"
}

# The window that has the focus, with its title bar and frame.
save_active_window() {
    local window left top width height frame
    window=$(xdotool getactivewindow)
    left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
    top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $NF }')
    height=$(xwininfo -id "$window" | awk '/Height:/ { print $NF }')
    # left, right, top, bottom
    frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r frame_left frame_right frame_top frame_bottom <<<"${frame:-0,0,0,0}"
    left=$((left - frame_left))
    top=$((top - frame_top))
    width=$((width + frame_left + frame_right))
    height=$((height + frame_top + frame_bottom))
    import -window root "$tmp/screen.png"
    convert "$tmp/screen.png" -crop "${width}x${height}+${left}+${top}" +repage -strip "$pictures/$1"
    echo "saved $pictures/$1"
}

if wanted main-window.png; then
    start "$setup"
    save_main_window main-window.png
    stop
fi

# The second row holds a key binding: the editor shows the key, and the key chooser highlights it.
if wanted item-editor.png || wanted key-chooser.png; then
    start "$tmp/showcase-here.kx"
    keys Down e
    save_active_window item-editor.png
    keys "$choose_key"
    save_active_window key-chooser.png
    stop
fi

# What Quake II starts with in baseq2, the settings shown.
if wanted startup.png; then
    start "$tmp/showcase-here.kx"
    keys g alt+e
    save_active_window startup.png
    stop
fi

# The scripts setup: its second row binds a key to an alias that toggles, its third a key to a misspelt
# command; the editor shows what each runs and the fault of the second.
if wanted item-editor-runs.png || wanted item-editor-fault.png; then
    start "$scripts"
    keys Down e
    save_active_window item-editor-runs.png
    keys Escape Down e
    sleep 1
    save_active_window item-editor-fault.png
    stop
fi

# The scripts setup at a glance: every alias, what it runs and what runs it.
if wanted scripts.png; then
    start "$scripts"
    keys l
    save_active_window scripts.png
    stop
fi

# The ninth row holds the setting cl_run: the editor says under its name what it does.
if wanted item-editor-setting.png; then
    start "$setup"
    keys Down Down Down Down Down Down Down Down e
    save_active_window item-editor-setting.png
    stop
fi

if wanted new-setup.png; then
    start "$setup"
    keys ctrl+n
    save_active_window new-setup.png
    stop
fi

if wanted add-folder.png; then
    start "$tmp/showcase-here.kx"
    keys a
    save_active_window add-folder.png
    stop
fi

if wanted options.png; then
    start "$setup"
    keys F5
    save_active_window options.png
    stop
fi

if wanted about.png; then
    start "$setup"
    keys shift+F1
    save_active_window about.png
    stop
fi

if wanted print.png; then
    start "$setup"
    keys ctrl+p
    save_active_window print.png
    stop
fi

# Import first asks for a file, then offers the items of that file in the selection window.
if wanted import-selection.png; then
    start "$setup"
    keys i
    xdotool type --delay 10 "$import_file"
    keys Return
    save_active_window import-selection.png
    stop
fi

# The showcase setup has configuration folders, so Update asks before it writes.
if wanted update-question.png; then
    start "$setup"
    keys u
    save_active_window update-question.png
    stop
fi

# After Yes the check's window lists what the game will do otherwise: the showcase binds MOUSE2 twice.
if wanted check-findings.png; then
    start "$setup"
    keys u Return
    save_active_window check-findings.png
    stop
fi
