#!/usr/bin/env bash
# The main scene and the stage scenes are written by scripts/make_main_scene.py and
# scripts/make_stages.py. Runs both on a copy of the tree and fails, naming the files,
# when a committed scene differs from what its script writes (a hand edit, or a script
# change that was not run).
set -euo pipefail
src=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/scripts" "$src/assets" "$work/"
python3 "$work/scripts/make_main_scene.py" >/dev/null
python3 "$work/scripts/make_stages.py" >/dev/null
if ! diff -rq "$src/assets/scenes" "$work/assets/scenes"; then
  echo "scenes differ from what scripts/make_main_scene.py and scripts/make_stages.py write: run them"
  exit 1
fi
