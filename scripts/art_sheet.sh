#!/usr/bin/env bash
# Draws every drawing of assets/art/ with the game's own renderer (tarvessa-shot),
# one 96-pixel cell each, and labels the cells with their file names.
#   scripts/art_sheet.sh [BUILD_DIR] [OUT.png] [FIRST_LETTERS]
#   (defaults: build/release docs/art/library.png, every drawing; needs ImageMagick's montage)
set -euo pipefail
bin=${1:-build/release}
out=${2:-docs/art/library.png}
only=${3:-}
cd "$(dirname "$0")/.."
command -v montage > /dev/null || { echo "art_sheet: montage (Debian: imagemagick) is missing"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/assets/scenes"
ln -s "$PWD/assets/art" "$work/assets/art"
python3 - "$work" "$only" <<'PY'
import json, os, sys, math
work, only = sys.argv[1], sys.argv[2]
names = sorted(f for f in os.listdir('assets/art') if f.endswith('.svg') and (not only or f[0] in only))
cols = 10
rows = max(1, math.ceil(len(names) / cols))
objects = [{"name": "Main Camera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": rows / 2, "clearColor": [0.97, 0.96, 0.94, 1]}]}]
for i, n in enumerate(names):
    x, y = i % cols + 0.5 - cols / 2, rows / 2 - i // cols - 0.5
    objects.append({"name": n, "position": [x, y, 0],
                    "components": [{"type": "SpriteRenderer", "svg": n, "size": [0.9, 0.9]}]})
json.dump({"objects": objects}, open(os.path.join(work, 'assets/scenes/ArtSheet.json'), 'w'))
open(os.path.join(work, 'names'), 'w').write('\n'.join(names) + '\n')
open(os.path.join(work, 'screen'), 'w').write(f'{cols * 96}x{rows * 96}')
PY
"$bin/tarvessa-shot" --scene ArtSheet --assets "$work/assets" --data "$work/data" --screen "$(cat "$work/screen")" \
  --out "$work/sheet.png"
convert "$work/sheet.png" -crop 96x96 +repage "$work/cell_%03d.png"
cells=()
i=0
while read -r name; do
  cells+=(-label "${name%.svg}" "$(printf '%s/cell_%03d.png' "$work" "$i")")
  i=$((i + 1))
done < "$work/names"
mkdir -p "$(dirname "$out")"
montage "${cells[@]}" -font DejaVu-Sans -pointsize 10 -geometry 96x96+4+4 -tile 10x -background '#f7f5f0' "$out"
echo "$out: $i drawings"
