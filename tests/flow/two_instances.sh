#!/usr/bin/env bash
# The game started again on a data folder a running game holds: the first run plays
# its first evening (tests/flow/FirstEvening.input) and stays on, while others start
# on the same folder, headless and in a window (SDL's dummy video driver, no display
# needed). Each of those must say the game is already running and exit 1 without
# touching a file. Then the first run is killed with kill -9: its files parse, and
# the next start takes the folder and comes back with what the first run saved.
# Last, two windows on one folder.
#   two_instances.sh BIN [DATA_DIR]
set -u
bin=$1
data=${2:-$bin/flow-data/two_instances}
here=$(dirname "$0")
rm -rf "$data" "$data.out"
mkdir -p "$data.out"
status=0
fail() { echo "two instances: $*"; status=1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The first run idles on after the evening, far longer than the others take.
"$bin/tarvessa-play" --boot --assets assets --data "$data" --script "$here/FirstEvening.input" \
  --frames 1000000 >"$data.out/first" 2>&1 &
first=$!
# The evening's last save is the switch to English.
for _ in $(seq 1 400); do
  [ "$(cat "$data/instance.lock" 2>/dev/null)" = "$first" ] && grep -qs '"Language": 1' "$data/prefs.json" && break
  sleep 0.05
done
[ "$(cat "$data/instance.lock" 2>/dev/null)" = "$first" ] || fail "the first run did not take the folder's lock"
grep -qs '"Language": 1' "$data/prefs.json" || fail "the first run did not get through its evening"
files() { (cd "$data" && md5sum cloud-store.json prefs.json device-account 2>&1); }
before=$(files)

# Starts another run on the folder while the first is running; its exit code and
# lines go to $data.out/NAME. Returns 1 when the first ended meanwhile (no verdict).
tries=0
another() {
  local name=$1
  shift
  "$@" >"$data.out/$name" 2>&1
  echo $? >"$data.out/$name.code"
  kill -0 $first 2>/dev/null || return 1
  tries=$((tries + 1))
  [ "$(cat "$data.out/$name.code")" = 1 ] || fail "$name exited $(cat "$data.out/$name.code") while the game ran"
  grep -q "^error the game is already running on the data folder $data (process $first)" "$data.out/$name" ||
    fail "$name did not say the game is already running: $(head -3 "$data.out/$name")"
}
for i in 1 2 3; do
  another "play-$i" "$bin/tarvessa-play" --boot --assets assets --data "$data" --frames 30
  another "window-$i" timeout 20 "$bin/tarvessa" --assets assets --data "$data"
done
[ $tries = 6 ] || fail "the first run ended before the others were checked ($tries of 6)"

[ "$(files)" = "$before" ] || fail "the first run's files changed under the others:"$'\n'"$before"$'\n'"$(files)"

kill -9 $first
wait $first 2>/dev/null
# Every file parses, and the next start holds what the first run stored.
stored=$(python3 -c '
import json, sys
users = json.load(open(sys.argv[1]))["users"]
(record,) = users.values()
print(record["currentStage"], record["clearStage"], record["hint"])
json.load(open(sys.argv[2]))' "$data/cloud-store.json" "$data/prefs.json") || fail "the first run's files do not parse"
next=$("$bin/tarvessa-play" --boot --assets assets --data "$data" --script "$here/NextDay.input" --frames 90 --trace 2>&1) ||
  fail "the next start exited $?: $(grep '^error' <<<"$next" | head -3)"
ended=$(sed -n 's/^end record currentStage \([0-9]*\) clearStage \([0-9]*\) hint \([0-9]*\)$/\1 \2 \3/p' <<<"$next")
[ -n "$stored" ] && [ "$ended" = "$stored" ] || fail "the store held '$stored', the next start came back with '$ended'"
grep -q '^end language English$' <<<"$next" || fail "the next start lost the first run's English"

# Two windows: the second is refused while the first is open; the first, closed as a
# window manager closes it, exits 0 and leaves files that parse.
windows=$data-windows
rm -rf "$windows"
"$bin/tarvessa" --assets assets --data "$windows" >"$data.out/window-first" 2>&1 &
window=$!
for _ in $(seq 1 400); do
  [ "$(cat "$windows/instance.lock" 2>/dev/null)" = "$window" ] && [ -s "$windows/cloud-store.json" ] && break
  sleep 0.05
done
[ "$(cat "$windows/instance.lock" 2>/dev/null)" = "$window" ] || fail "the first window did not take the folder's lock"
timeout 20 "$bin/tarvessa" --assets assets --data "$windows" >"$data.out/window-second" 2>&1
code=$?
[ $code = 1 ] && grep -q "^error the game is already running on the data folder $windows (process $window)" \
  "$data.out/window-second" || fail "the second window exited $code: $(head -3 "$data.out/window-second")"
kill -TERM $window
wait $window
code=$?
[ $code = 0 ] || fail "the first window, closed, exited $code"
python3 -c '
import json, sys
for f in sys.argv[1:]: json.load(open(f))' "$windows/cloud-store.json" "$windows/prefs.json" ||
  fail "the first window's files do not parse"

[ $status -eq 0 ] && rm -rf "$data" "$data.out" "$windows"
exit $status
