#!/usr/bin/env bash
# The main scene's panels opened in the window, under Xvfb with SDL's software
# renderer: a new player reaches stage 1, then opens each panel by its button (the
# stage select twice: its first open, then again), and solves the stage for the
# clear panel. Prints, for each opening, the costliest of the frames from its click
# to the panel on screen (work + draw + upload).
#   bench/window_panels.sh [BUILD_DIR [DISPLAY_NUMBER]]     (default: build/release, :24)
set -euo pipefail
build=${1:-build/release}
display=${2:-24}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && cp -r "$work"/. "$KEEP"/; rm -rf "$work"
}
trap cleanup EXIT
command -v Xvfb >/dev/null || { echo "window_panels: Xvfb is not installed (scripts/deps.sh installs it)"; exit 1; }
# "at T click PATH # PANEL" opens PANEL; other lines close it again.
cat >"$work/panels.input" <<'SCRIPT'
at 0.4750 click Canvas/Start
at 2.00 click UI/Top/Select # SelectPanel (first open)
at 2.50 click UI/SelectPanel/Card/Close
at 3.00 click UI/Top/Select # SelectPanel (again)
at 3.50 click UI/SelectPanel/Card/Close
at 4.00 click UI/Top/Settings # SettingsPanel
at 4.50 click UI/SettingsPanel/Card/Reset # ResetPanel
at 5.00 click UI/ResetPanel/Card/No
at 5.50 click UI/SettingsPanel/Card/Close
at 6.00 click UI/Top/Skip # SkipPanel
at 6.50 click UI/SkipPanel/Card/No
at 7.00 click UI/Top/Hint # HintPanel
at 7.50 click UI/HintPanel/Card/Ok
at 8.00 click Door/KnockArea
at 8.40 click Door/KnockArea
at 8.80 click Door/KnockArea # ClearPanel
SCRIPT
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$build/tarvessa" --boot --assets assets --data "$work/data" \
  --script "$work/panels.input" --frames 900 --frame-times "$work/times" --trace >"$work/trace" 2>&1 ||
  { echo "window_panels: the window run failed"; tail -5 "$work/trace"; exit 1; }
python3 - "$work/times" "$work/panels.input" "$work/trace" <<'PY'
import re, sys
times, script, trace = sys.argv[1:4]
rows = {int(l.split()[0]): [int(float(v)) for v in l.split()[1:]] for l in open(times) if l.strip()}
# The frame each panel became active on, from the trace.
shown = {}
for line in open(trace):
    m = re.match(r"frame (\d+) (?:awake|enable) MainScene/UI/(\w+Panel)\b", line)
    if m:
        shown.setdefault(m.group(2), []).append(int(m.group(1)))
opens = []
for line in open(script):
    m = re.match(r"at (\S+) click \S+ # (\w+)(.*)", line)
    if m:
        opens.append((float(m.group(1)), m.group(2), m.group(3).strip()))
for t, panel, note in opens:
    clicked = int(t * 60) + 1
    later = [f for f in shown.get(panel, []) if f >= clicked - 1]
    if not later:
        print(f"  {panel:14s} {note:12s} not shown")
        continue
    f = later[0]
    w, d, p = rows.get(f + 1, [0, 0, 0])  # drawn on the frame after it became active... or the same
    cands = [(sum(rows.get(g, [0, 0, 0])) / 1000.0, g) for g in range(f, f + 2)]
    worst, g = max(cands)
    w, d, p = (v / 1000.0 for v in rows.get(g, [0, 0, 0]))
    print(f"  {panel:14s} {note:12s} {worst:6.2f} ms = {w:.2f} + {d:.2f} + {p:.2f}  (frame {g}, shown on {f})")
PY
