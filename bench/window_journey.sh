#!/usr/bin/env bash
# The whole-game journey played in the window, under Xvfb with SDL's software
# renderer, and its frame times: p50, p99, p99.9 and the maximum of each frame's
# work + draw + upload (also without the first frame, the first scene load), the
# frames over 16.7 ms, and the ten worst frames with their stage and what the
# trace says happened on them.
#   bench/window_journey.sh [BUILD_DIR [DISPLAY_NUMBER]]     (default: build/release, :24)
set -euo pipefail
build=${1:-build/release}
display=${2:-24}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
command -v Xvfb >/dev/null || { echo "window_journey: Xvfb is not installed (scripts/deps.sh installs it)"; exit 1; }
python3 tests/journey/make_journey.py stages "$work/journey.input" || { echo "window_journey: no journey script"; exit 1; }
end=$(sed -n 's/^# end \([0-9]*\)$/\1/p' "$work/journey.input")
frames=$((end + 120))
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$build/tarvessa" --boot --assets assets --data "$work/data" \
  --script "$work/journey.input" --frames "$frames" --frame-times "$work/times" --trace >"$work/trace" 2>&1 ||
  { echo "window_journey: the window run failed"; tail -5 "$work/trace"; exit 1; }
python3 - "$work/times" "$work/journey.input" "$work/trace" <<'PY'
import re, sys
times, script, trace = sys.argv[1:4]
rows = [tuple(int(float(v)) for v in line.split()) for line in open(times) if line.strip()]
total = {f: (w + d + p) / 1000.0 for f, w, d, p in rows}
parts = {f: (w / 1000.0, d / 1000.0, p / 1000.0) for f, w, d, p in rows}
stages = []  # (first frame, stage)
for line in open(script):
    m = re.match(r"# stage (\d+) from (\d+)", line)
    if m:
        stages.append((int(m.group(2)), int(m.group(1))))
def stage_of(f):
    s = "lobby"
    for start, n in stages:
        if f >= start:
            s = str(n)
    return s
happened = {}
for line in open(trace):
    m = re.match(r"frame (\d+) (\S+) (.*)", line)
    if m and m.group(2) in ("awake", "event", "call", "stage-load", "clear"):
        happened.setdefault(int(m.group(1)), []).append(m.group(2) + " " + m.group(3).split(" ")[0])
def pct(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(q * len(v)))]
all_ms = list(total.values())
rest = [t for f, t in total.items() if f != 1]
print(f"frames {len(all_ms)}: p50 {pct(all_ms, 0.5):.2f} ms, p99 {pct(all_ms, 0.99):.2f} ms, "
      f"p99.9 {pct(all_ms, 0.999):.2f} ms, max {max(all_ms):.2f} ms; without the first frame: max {max(rest):.2f} ms")
print(f"frames over 16.7 ms: {sum(t > 16.7 for t in all_ms)}, over 8 ms: {sum(t > 8 for t in rest)} (first frame aside)")
print("worst ten (frame, stage, total = work + draw + upload, what happened):")
for f, t in sorted(total.items(), key=lambda x: -x[1])[:10]:
    w, d, p = parts[f]
    what = happened.get(f, [])
    seen = []
    for h in what:
        if h not in seen:
            seen.append(h)
    print(f"  frame {f:6d} stage {stage_of(f):>5}  {t:6.2f} = {w:.2f} + {d:.2f} + {p:.2f} ms  "
          + ("; ".join(seen[:3]) + (f" (+{len(seen) - 3})" if len(seen) > 3 else "") if seen else "-"))
PY
