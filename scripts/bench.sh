#!/usr/bin/env bash
# Runs every benchmark program of a Release build with benchmarks on, then the
# whole-run memory measure.
set -euo pipefail
build=${1:-build/release}
cd "$(dirname "$0")/.."
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
echo "== peak memory"
bench/peak_memory.py "$build"
