#!/bin/bash
# Contact sheet of models from several sides, for looking over the art: contact.sh OUT.png model.glb ...
set -e
out=$1; shift
tmp=$(mktemp -d)
blender -b -P "$(dirname "$0")/sheet.py" -- "$tmp" "$@" >/dev/null 2>&1
for f in "$tmp"/*.png; do
  convert "$f" -background '#6a8496' -flatten -gravity south -fill white -pointsize 11 -annotate +0+2 "$(basename "$f" .png)" "$f"
done
montage "$tmp"/*.png -tile 4x -geometry +2+2 -background '#222' "$out"
rm -rf "$tmp"
