#!/usr/bin/env bash
# The main scene, the stage scenes and the stage list are written by
# scripts/make_main_scene.py and scripts/make_stages.py (from stages/NNN-title/stage.py).
# Runs both on a copy of the tree and fails, naming the files, when a committed file
# differs from what its script writes (a hand edit, or a source change that was not run).
set -euo pipefail
src=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/scripts" "$src/assets" "$src/stages" "$work/"
python3 "$work/scripts/make_main_scene.py" >/dev/null
python3 "$work/scripts/make_stages.py" >/dev/null
status=0
diff -rq "$src/assets/scenes" "$work/assets/scenes" || status=1
diff -q "$src/assets/stages.json" "$work/assets/stages.json" || status=1
if [ $status -ne 0 ]; then
  echo "generated files differ from what scripts/make_main_scene.py and scripts/make_stages.py write: run them"
  exit 1
fi
