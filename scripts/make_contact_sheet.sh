#!/usr/bin/env bash
# Makes the contact sheet of stages FIRST to LAST: each stage as tarvessa-shot renders
# it in the main scene, two seconds after the stage scene has loaded, so the house
# banner has arrived and covers the bottom as a player sees it; a stage with no scene
# yet is an empty cell that says so. Titles come from docs/stages.md. LANGUAGE is a
# code of assets/text/languages.json, the language the stages are shown in.
#   scripts/make_contact_sheet.sh [BUILD_DIR] [FIRST] [LAST] [OUT.png] [LANGUAGE]
#   (defaults: build/release 1 20 docs/stages-FIRST-LAST.png ko; needs ImageMagick's montage)
set -euo pipefail
bin=${1:-build/release}
first=${2:-1}
last=${3:-20}
out=${4:-docs/stages-$first-$last.png}
language=${5:-ko}
command -v montage > /dev/null || { echo "make_contact_sheet: montage (Debian: imagemagick) is missing"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cells=()
for ((n = first; n <= last; n++)); do
  title=$(sed -n "s/^| *$n *| *\([^|]*[^ |]\) *|.*/\1/p" docs/stages.md | head -1)
  label="$n · ${title:-Stage $n}"
  cell=$work/Stage$n.png
  if [ -f "assets/scenes/Stage$n.json" ]; then
    # The frame on which the stage's objects wake, then two seconds more (the banner).
    loaded=$("$bin/tarvessa-play" --scene MainScene --stage "$n" --language "$language" --data "$work/data" --frames 10 --trace |
             sed -n "s/^frame \([0-9]*\) awake Stage$n\/.*/\1/p" | head -1)
    [ -n "$loaded" ] || { echo "make_contact_sheet: Stage$n did not load"; exit 1; }
    "$bin/tarvessa-shot" --scene MainScene --stage "$n" --language "$language" --data "$work/data" \
      --frames $((loaded + 120)) --out "$cell"
  else
    convert -size 540x960 xc:'#e4e1da' -font DejaVu-Sans -pointsize 40 -fill '#8a8478' \
      -gravity center -annotate +0+0 "not built yet" "$cell"
  fi
  cells+=(-label "$label" "$cell")
done
montage "${cells[@]}" -font DejaVu-Sans -pointsize 15 -geometry 216x384+6+6 -tile 5x \
  -background '#f7f5f0' "$out"
echo "$out: stages $first to $last"
