#!/usr/bin/env bash
# Starts the game in a window. Where there is no display it says so and shows
# how to play the game headless instead.
set -euo pipefail
build=${1:-build/release}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/tarvessa"
fi
echo "run: no display here, so no window. Play the game headless instead:"
echo "  $build/tarvessa-play --boot --frames 600 --trace"
