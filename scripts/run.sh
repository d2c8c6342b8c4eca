#!/usr/bin/env bash
# Starts the game. Until a build has the window (tarvessa), or where there is no
# display, runs the boot scene headless with its trace and says so.
set -euo pipefail
build=${1:-build/release}
cd "$(dirname "$0")/.."
if [ -x "$build/tarvessa" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$build/tarvessa"
fi
if [ -x "$build/tarvessa" ]; then
  echo "run: no display here; the game can be played headless instead:"
  echo "  $build/tarvessa-play --boot --frames 600 --trace"
else
  echo "run: this build has no window yet; running the boot scene headless (120 frames, traced):"
fi
exec "$build/tarvessa-play" --boot --frames 120 --trace
