#!/usr/bin/env bash
# The game needs no colour emoji font: every stage (and the main scene's select grid)
# is drawn by tarvessa-shot twice, as installed and with the emoji font hidden from
# the process (an empty folder mounted over it in a private mount namespace), and
# the two pictures must be the same; no scene may name an emoji glyph sprite.
# Scenes that still do are listed in tests/art/emoji_allowed.txt while their art is
# swapped; the list may only shrink: a listed scene that is clean fails too.
#   tests/art/emoji_free.sh BUILD_DIR
set -uo pipefail
bin=$1
cd "$(dirname "$0")/../.."
allowed=tests/art/emoji_allowed.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
[ -f "$font" ] || { echo "emoji_free: $font is not installed (scripts/deps.sh installs fonts-noto-color-emoji)"; exit 1; }
# The folder as it is, bound elsewhere, and a copy of it without the emoji font.
fonts=$(dirname "$font")
mkdir -p "$work/masked"
for f in "$fonts"/*; do
  [ "$f" = "$font" ] || cp -a "$f" "$work/masked/"
done
masked() {
  unshare -rm sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$work/masked" "$fonts" "$@"
}
masked true || { echo "emoji_free: cannot hide the emoji font (unshare -rm with a bind mount failed)"; exit 1; }

# Scenes that name a glyph needing a colour emoji font.
python3 - > "$work/naming" <<'PY'
import importlib.util, sys
spec = importlib.util.spec_from_file_location("art_index", "scripts/art_index.py")
art = importlib.util.module_from_spec(spec)
spec.loader.exec_module(art)
print('\n'.join(sorted({s for g, scenes in art.glyph_uses().items() if art.emoji(g) for s in scenes})))
PY

# One shot per stage (60 frames: loaded, the banner in), then the select grid
# opened over the first stage that needs no emoji font.
printf 'at 1.0 click UI/Top/Select\n' > "$work/select.script"
jobs=()
for scene in assets/scenes/Stage*.json; do
  n=${scene##*/Stage}
  n=${n%.json}
  jobs+=("Stage$n --stage $n")
done
shoot() {  # NAME ARGS...: both pictures, or a line saying what failed
  local name=$1
  shift
  local a="$work/$name.plain.png" b="$work/$name.masked.png"
  "$bin/tarvessa-shot" --scene MainScene "$@" --data "$work/data-$name-a" --frames 60 --out "$a" > "$work/$name.a.log" 2>&1 ||
    { echo "$name: tarvessa-shot failed: $(tail -1 "$work/$name.a.log")"; return; }
  masked "$bin/tarvessa-shot" --scene MainScene "$@" --data "$work/data-$name-b" --frames 60 --out "$b" > "$work/$name.b.log" 2>&1 ||
    { echo "$name: tarvessa-shot without the emoji font failed: $(tail -1 "$work/$name.b.log")"; return; }
  cmp -s "$a" "$b" && echo "$name same" || echo "$name differs"
}
export -f shoot masked
export bin work fonts
printf '%s\n' "${jobs[@]}" | xargs -P 3 -I{} bash -c 'shoot {}' > "$work/results"
clean=$(sed -n 's/^Stage\([0-9]*\) same$/\1/p' "$work/results" | sort -n | head -1)
[ -n "$clean" ] || { echo "emoji_free: no stage draws the same without the emoji font to open the select grid over"; exit 1; }
shoot MainScene --stage "$clean" --script "$work/select.script" >> "$work/results"

status=0
if grep -v -E ' (same|differs)$' "$work/results"; then status=1; fi
sed -n 's/ differs$//p' "$work/results" | sort > "$work/differs"
sort -u "$work/naming" "$work/differs" > "$work/dirty"
grep -v -E '^(#|$)' "$allowed" | sort -u > "$work/allowed"
for s in $(comm -23 "$work/dirty" "$work/allowed"); do
  why=$(grep -qx "$s" "$work/differs" && echo "draws differently without the emoji font" || echo "names an emoji glyph sprite")
  echo "$s $why: draw it with an SVG from assets/art/ (see assets/art/index.json)"
  status=1
done
for s in $(comm -13 "$work/dirty" "$work/allowed"); do
  echo "$s needs no emoji font any more: remove it from $allowed"
  status=1
done
echo "$(wc -l < "$work/results") scenes drawn, $(wc -l < "$work/dirty") still need the emoji font, $(wc -l < "$work/allowed") allowed to"
exit $status
