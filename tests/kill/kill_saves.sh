#!/usr/bin/env bash
# kill -9 at random moments of preference and store saves: after every kill each
# file parses and holds the old or the new generation, and after the next start no
# temporary file is left.
#   kill_saves.sh HELPER WORK_DIR [KILLS] [--expect-no-temps]
# Without --expect-no-temps, temporary files left after a start are counted and
# reported but do not fail the run.
set -uo pipefail
helper=$1
work=$2
kills=${3:-50}
expect_no_temps=0
[ "${4:-}" = "--expect-no-temps" ] && expect_no_temps=1

rm -rf "$work"
mkdir -p "$work/data"
dir=$work/data
journal=$work/journal
state=$work/checked
left=0
finished=0

# The next start, and the temporary files it leaves.
start() {
  local temps
  temps=$("$helper" start "$dir") || { echo "start failed"; exit 1; }
  if [ -n "$temps" ]; then
    left=$(( left + $(printf '%s\n' "$temps" | wc -l) ))
    if [ $expect_no_temps = 1 ]; then
      echo "temporary files left after a start:"
      printf '%s\n' "$temps"
      exit 1
    fi
    rm -f $temps
  fi
}

for ((i = 1; i <= kills; i++)); do
  : > "$journal"
  "$helper" save "$dir" "$journal" &
  pid=$!
  # Wait for the loop to be saving, then kill it a random moment later.
  for ((w = 0; w < 5000; w++)); do
    [ -s "$journal" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.001
  done
  sleep "0.0$(printf '%02d' $((RANDOM % 40)))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  status=$?
  if [ $status -ne 137 ]; then
    echo "kill $i: the save loop ended by itself with status $status"
    exit 1
  fi
  finished=$(( finished + $(grep -c done "$journal") ))
  if ! out=$("$helper" check "$dir" "$journal" "$state"); then
    echo "kill $i:"
    echo "$out"
    exit 1
  fi
  start
done
echo "$kills kills: every file held a whole old or new generation;" \
     "$finished saves finished; $left temporary files were left after starts"
