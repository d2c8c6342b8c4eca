#!/usr/bin/env bash
# A replay recorded by playing (F9) in the window on a real X server, with xdotool
# driving the mouse: stage 1's door knocked three times and stage 2's red apple
# dragged to the basket. Each recording, played headless by the command its header
# gives, clears the stage on the frame the window said, within one.
#   record_xvfb.sh BUILD_DIR   (TM_TEST_DISPLAY=:N picks the display; default: a free one)
set -u
bin=$(cd "$1" && pwd)
assets=$PWD/assets
work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

. "$(dirname "$0")/xvfb_display.sh"

# Plays stage $1 in a window on its own data folder until its title shows.
start() {
  "$bin/tarvessa" --assets "$assets" --data "$work/data$1" --stage "$1" >>"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 300); do
    id=$(xdotool search --name '^Tarvessa Mirelow$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "${id:-}" ] || { fail "no window came up"; cat "$work/game.log"; exit 1; }
  read -r X Y W H < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
  sleep 1
  xdotool windowfocus "$id"
}
stop() { kill -TERM "$game"; wait "$game"; game=; }
# Screen pixels of world point ($1, $2): the view is 10 units tall, centred, in the 9:16 box.
at() {
  awk -v x="$1" -v y="$2" -v X="$X" -v Y="$Y" -v W="$W" -v H="$H" 'BEGIN {
    h = (W * 16 / 9 < H) ? W * 16 / 9 : H; w = h * 9 / 16
    printf "%d %d\n", X + W / 2 + x * h / 10, Y + H / 2 - y * h / 10 }'
}
# F9 and a moment for the stage to start again under the recording.
record() { xdotool key --window "$id" F9; sleep 1.5; }
# The headless run of the recording of stage $1: the frame of its clear, or "none".
replayed() {
  local file command
  file=$(ls "$work/data$1/replays/"*.input 2>/dev/null | head -n1)
  [ -n "$file" ] || { echo "none (no recording saved)"; return; }
  command=$(sed -n 's/^# Play it: //p' "$file" | sed "s|FILE|$file|; s|^tarvessa-play|$bin/tarvessa-play|")
  $command --assets "$assets" --data "$work/replay$1" --trace 2>&1 | sed -n "s/^frame \([0-9]*\) clear Stage$1\$/\1/p" | head -n1
}
said() { sed -n 's/^# Stage [0-9]*, .*cleared the stage on frame \([0-9]*\)\.$/\1/p' "$work/data$1/replays/"*.input 2>/dev/null; }
check() {
  local window headless
  window=$(said "$1")
  headless=$(replayed "$1")
  [ -n "$window" ] || { fail "stage $1: the window did not clear it while recording"; tail -5 "$work/game.log"; return; }
  [ -n "$headless" ] && [ "$headless" -ge $((window - 1)) ] && [ "$headless" -le $((window + 1)) ] ||
    fail "stage $1 cleared on frame $window in the window, ${headless:-never} headless"
  echo "stage $1: cleared on frame $window in the window, $headless headless"
}

start 1
record
read -r dx dy < <(at 0 -0.5)
for _ in 1 2 3; do xdotool mousemove "$dx" "$dy" click 1; sleep 0.4; done
sleep 2.5
record
stop
check 1

start 2
record
read -r ax ay < <(at -1 2)
read -r bx by < <(at 1.5 -2.5)
xdotool mousemove "$ax" "$ay"
sleep 0.2
xdotool mousedown 1
for i in $(seq 1 12); do
  xdotool mousemove $((ax + (bx - ax) * i / 12)) $((ay + (by - ay) * i / 12))
  sleep 0.05
done
sleep 0.2
xdotool mouseup 1
sleep 2
record
stop
check 2
exit $status
