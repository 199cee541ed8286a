#!/bin/bash
# Renders the program's icon from fischerpruefung.svg beside this script to
# the PNG sizes that desktops without SVG support look for, in the layout of
# the hicolor icon theme under desktop/icons/ (cmake --install copies that
# tree as it is and the SVG itself as the scalable icon).
#   tools/desktop/make_icons.sh
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$(cd "$here/../.." && pwd)/desktop/icons/hicolor"
name=org.example.fischerpruefung
for size in 48 128 256; do
  mkdir -p "$out/${size}x$size/apps"
  png="$out/${size}x$size/apps/$name.png"
  rsvg-convert -w "$size" -h "$size" "$here/fischerpruefung.svg" -o "$png"
  # No time stamps or other chunks, so that a run without a change to the
  # picture leaves the committed files as they are.
  convert "$png" -strip "png32:$png"
  echo "$png: $(identify -format '%wx%h' "$png"), $(stat -c %s "$png") bytes"
done
