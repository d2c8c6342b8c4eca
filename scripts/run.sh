#!/usr/bin/env bash
# Starts the game in a window. Where there is no display the game says so and
# shows how to play it headless instead.
set -euo pipefail
build=${1:-build/release}
cd "$(dirname "$0")/.."
exec "$build/tarvessa"
