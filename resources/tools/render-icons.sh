#!/usr/bin/env bash
# Renders the PNG pictures from their SVG sources: the program icon in the sizes a Linux desktop asks for
# (hicolor theme), the pictures the windows draw, and the logo of the help pages. Needs rsvg-convert (Debian: librsvg2-bin).
# Run from anywhere after changing an SVG; the PNGs are committed, so a build needs no SVG renderer.
set -euo pipefail
resources=$(cd "$(dirname "$0")/.." && pwd)
icons=$resources/icons

for size in 16 24 32 48 64 128 256; do
    source=$icons/kelvantrix.svg
    # At 16 and 24 pixels the plain variant stays sharp; the full one would blur into a smudge.
    [ "$size" -le 24 ] && source=$icons/kelvantrix-small.svg
    mkdir -p "$icons/hicolor/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$source" -o "$icons/hicolor/${size}x${size}/kelvantrix.png"
done

# The pictures the windows draw: the logo letter and the four item types of the splash and about windows,
# and the game numbers of the new-setup buttons. 64 pixels, drawn smaller in the windows.
for source in "$resources"/pictures/*.svg; do
    rsvg-convert --width 64 --height 64 "$source" -o "${source%.svg}.png"
done

# The help pages show the icon at 40 pixels; twice that keeps it sharp on high-density screens.
rsvg-convert --width 80 --height 80 "$icons/kelvantrix.svg" -o "$resources/help/pictures/kelvantrix.png"
echo "pictures rendered into $icons/hicolor, $resources/pictures and $resources/help/pictures"
