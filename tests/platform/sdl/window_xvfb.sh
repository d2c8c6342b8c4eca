#!/usr/bin/env bash
# The window on a real X server (Xvfb, 1366 x 768): the whole 9:16 frame is on
# screen, a restarted window opens at the size it was left at, and with no display
# the window refuses to start, with its message, within a second.
#   window_xvfb.sh BUILD_DIR   (TM_TEST_DISPLAY=:N picks the display; default: a free one)
set -u
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; status=1; }
status=0

. "$(dirname "$0")/xvfb_display.sh"

# Starts the game from / (not the source folder) on data folder $work/data.
start() {
  (cd / && exec "$bin/tarvessa" --assets "$PWD_ASSETS" --data "$work/data") >>"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 300); do
    id=$(xdotool search --name '^Tarvessa Mirelow$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "${id:-}" ] || { fail "no window came up"; cat "$work/game.log"; exit 1; }
  sleep 0.5
}
stop() {
  kill -TERM "$game"
  wait "$game"
  local code=$?
  game=
  [ "$code" = 0 ] || { fail "the window exited $code on a close"; tail -n 20 "$work/game.log"; }
}
# The window's geometry as "X Y W H".
geometry() {
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
PWD_ASSETS=$(pwd)/assets

start
read -r x y w h < <(geometry)
echo "first window: $w x $h at $x,$y"
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1366 ] || [ $((y + h)) -gt 768 ]; then
  fail "the window is not wholly on the 1366 x 768 screen"
fi
# 9:16 within a pixel, and most of the screen's height.
[ $((w * 16 - h * 9)) -le 16 ] && [ $((h * 9 - w * 16)) -le 16 ] || fail "the window is not 9:16"
[ "$h" -ge 600 ] || fail "the window uses only $h of the screen's 768 rows"

xdotool windowsize "$id" 360 640
sleep 1.6  # the place is stored once the window has rested a second
stop
grep -q '"WindowWidth": 360' "$work/data/prefs.json" || fail "the new size was not stored: $(cat "$work/data/prefs.json")"

start
read -r x y w h < <(geometry)
echo "restarted window: $w x $h at $x,$y"
[ "$w" = 360 ] && [ "$h" = 640 ] || fail "the restarted window is $w x $h, not the 360 x 640 it was left at"
stop

# With no font at all (the game's own left out of its assets, the system's hidden in a
# mount namespace of the window's own, fontconfig shown no folder), the window says so
# on screen: white letters of SDL's own font on a black band across the top.
mkdir -p "$work/bare/assets" "$work/empty"
for entry in "$PWD_ASSETS"/*; do
  [ "$(basename "$entry")" = fonts ] || ln -s "$entry" "$work/bare/assets/"
done
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fc</cachedir></fontconfig>\n' "$work" >"$work/none.conf"
cat >"$work/hide.sh" <<EOS
for d in /usr/share/fonts /usr/local/share/fonts; do [ -d \$d ] && mount --bind "$work/empty" \$d; done
exec "\$@"
EOS
unshare_args=-m
[ "$(id -u)" = 0 ] || unshare_args=-rm
(cd / && exec unshare $unshare_args --propagation private sh "$work/hide.sh" env FONTCONFIG_FILE="$work/none.conf" \
  "$bin/tarvessa" --assets "$work/bare/assets" --data "$work/data3") >>"$work/game.log" 2>&1 &
game=$!
id=
for _ in $(seq 300); do
  id=$(xdotool search --name '^Tarvessa Mirelow$' 2>/dev/null | head -n1)
  [ -n "$id" ] && break
  sleep 0.1
done
if [ -z "$id" ]; then
  fail "no window came up without fonts"
  kill -0 "$game" 2>/dev/null && echo "(the game is still running)" || echo "(the game has exited)"
  tail -n 30 "$work/game.log"
else
  sleep 1.5
  read -r x y w h < <(geometry)
  import -window root -crop "${w}x40+${x}+$((y + 8))" "$work/band.png"
  # Share of white pixels in the band: letters, not an empty black or a game frame.
  white=$(convert "$work/band.png" -colorspace Gray -threshold 90% -format '%[fx:mean]' info:)
  black=$(convert "$work/band.png" -colorspace Gray -negate -threshold 90% -format '%[fx:mean]' info:)
  echo "no font: band $white white, $black black"
  awk -v w="$white" -v b="$black" 'BEGIN { exit !(w > 0.03 && b > 0.5) }' ||
    fail "with no font the window shows no message on screen"
  grep -q "no text font found" "$work/game.log" || fail "with no font nothing was logged"
fi
stop

# A scripted run: the script plays the pointer, whatever the X pointer does (it
# rests on the keypad's 7 the whole time), every frame is 1/60 s as headless, the
# window closes by itself after --frames, and each frame's times are written.
xdotool mousemove 20 700
(cd / && exec "$bin/tarvessa" --stage 27 --assets "$PWD_ASSETS" --data "$work/data4" --trace --frames 200 \
  --script "$(dirname "$PWD_ASSETS")/stages/027-foggy-window/solve" --frame-times "$work/times") >"$work/scripted.log" 2>&1 &
game=$!
for _ in $(seq 300); do
  id=$(xdotool search --name '^Tarvessa Mirelow$' 2>/dev/null | head -n1)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "${id:-}" ] && xdotool mousemove --window "$id" 60 560
wait "$game"
code=$?
game=
echo "scripted: exit $code, $(wc -l <"$work/times") frame lines"
[ "$code" = 0 ] || { fail "the scripted window exited $code"; tail -n 20 "$work/scripted.log"; }
# The presses land on the frames they land on headless.
want="frame 30 pointer-down Stage27/Glass
frame 90 pointer-up Stage27/Glass
frame 109 event Stage27/Canvas/Pad/Key4:Button.onClick
frame 127 event Stage27/Canvas/Pad/OK:Button.onClick"
got=$(grep -E "pointer-(down|up) |Button.onClick" "$work/scripted.log")
[ "$got" = "$want" ] || fail "the scripted presses are not the solve's: $got"
[ "$(wc -l <"$work/times")" = 200 ] || fail "not one frame-times line per frame"
awk 'NF != 4 || $1 != NR { bad = 1 } END { exit bad }' "$work/times" || fail "frame-times lines are not FRAME WORK DRAW PRESENT"

# With no display at all: a message and a non-zero exit, at once.
begin=$(date +%s%N)
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout 5 "$bin/tarvessa" --assets "$PWD_ASSETS" --data "$work/data2" 2>&1)
code=$?
millis=$(( ($(date +%s%N) - begin) / 1000000 ))
echo "no display: exit $code after $millis ms"
[ "$code" != 0 ] && [ "$code" != 124 ] || fail "with no display the window exited $code"
[ "$millis" -lt 1000 ] || fail "with no display the window took $millis ms to give up"
grep -q "no display.*so no window. Play the game headless instead" <<<"$out" || fail "no message: $out"
grep -q "tarvessa-play --boot" <<<"$out" || fail "the message does not say how to play headless: $out"
[ ! -e "$work/data2/prefs.json" ] || fail "a game with no window still started and saved"
exit $status
