#!/bin/bash
# Takes the two screenshots that software centres show of the program, the
# main menu and the first page of the species gallery, from the real
# program through tools/screenshots.sh, and puts them in desktop/screenshots/.
#   tools/desktop/make_screenshots.sh <program>
# Needs what tools/screenshots.sh needs (Xvfb, openbox, xdotool, ImageMagick).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$(cd "$here/../.." && pwd)/desktop/screenshots"
if [[ $# -ne 1 ]]; then
  echo "usage: $0 <program>" >&2
  exit 2
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$here/../screenshots.sh" "$1" "$tmp" --first-only
mkdir -p "$out"
# shot in the walk through the program, name in the metainfo
for pair in 04-main-menu:main-menu gallery-01:gallery; do
  convert "$tmp/${pair%%:*}.png" -strip "$out/${pair#*:}.png"
  echo "$out/${pair#*:}.png: $(identify -format '%wx%h' "$out/${pair#*:}.png"), $(stat -c %s "$out/${pair#*:}.png") bytes"
done
