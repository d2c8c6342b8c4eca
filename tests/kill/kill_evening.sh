#!/usr/bin/env bash
# kill -9 at random frames of a first evening of play (tests/flow/FirstEvening.input):
# after each kill the next start (tests/flow/NextDay.input) finds whole files and
# shows at least the progress of the last save that finished before the killed frame.
#   kill_evening.sh BIN WORK_DIR [KILLS]
# A save finished before the kill when the killed run's trace reached the frame after
# it (the trace is written line by line, so what it shows was played). The journal of an unkilled run of the same
# input says which store and language each frame leaves.
set -uo pipefail
bin=$1
work=$2
kills=${3:-30}
script=tests/flow/FirstEvening.input
frames=1500
rm -rf "$work"
mkdir -p "$work"

# Records with the user id written as <id>, so runs of different accounts compare.
anon() { sed 's/dev-[0-9a-f]\{24\}/<id>/g'; }
"$bin/tests/kill/evening-journal" --boot --assets assets --data "$work/reference" --script "$script" \
  --frames $frames 2>/dev/null | anon > "$work/journal" || { echo "the reference run failed"; exit 1; }
grep -q ' store ' "$work/journal" || { echo "the reference run saved nothing"; exit 1; }

# What the journal says after frame N: the store text ("none" before the first save)
# and the language (0 unless English was saved).
store_at() { awk -v n="$1" '$1 <= n && $2 == "store" { s = $3 } END { print s ? s : "none" }' "$work/journal"; }
language_at() { awk -v n="$1" '$1 <= n && $2 == "language" { l = $3 } END { print l == 1 ? "English" : "Korean" }' "$work/journal"; }
# "currentStage clearStage hint" of a store text, or "1 1 3" (a new player) for none.
numbers() {
  [ "$1" = none ] && { echo "1 1 3"; return; }
  sed 's/.*"currentStage":\([0-9-]*\),"clearStage":\([0-9-]*\),"hint":\([0-9-]*\).*/\1 \2 \3/' <<<"$1"
}
# Progress order: highest unlocked stage, then the stage being played.
key() { local n; read -r -a n <<<"$(numbers "$1")"; echo $(( n[1] * 1000 + n[0] )); }

# How long an unkilled traced run takes here, so kills spread over all its frames.
start=$(date +%s%N)
"$bin/tarvessa-play" --boot --assets assets --trace --data "$work/timing" --script "$script" --frames $frames > /dev/null
span_ms=$(( ($(date +%s%N) - start) / 1000000 + 20 ))

killed=0; finished=0; lowest=$frames; highest=0
for ((i = 1; i <= kills; i++)); do
  data=$work/data-$i
  "$bin/tarvessa-play" --boot --assets assets --trace --data "$data" --script "$script" --frames $frames \
    > "$work/trace-$i" 2>&1 &
  pid=$!
  delay=$(( RANDOM % span_ms ))
  sleep "$(awk -v ms=$delay 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  code=$?
  # The last frame the killed run began; every save of the frames before it finished.
  reached=$(sed -n 's/^frame \([0-9]*\) .*/\1/p' "$work/trace-$i" | tail -1)
  reached=${reached:-0}
  if [ $code -eq 137 ]; then
    killed=$((killed + 1))
    (( reached < lowest )) && lowest=$reached
    (( reached > highest )) && highest=$reached
  else
    finished=$((finished + 1)); reached=$frames
    span_ms=$(( span_ms * 9 / 10 + 1 ))  # the run was quicker than timed: kill sooner
  fi
  # Frames that change nothing print no line (a video playing), so the run may have
  # gone further than its trace says: any later save may be there too.
  done_frame=$(awk -v n=$((reached - 1)) '$1 <= n && $2 == "store" { f = $1 } END { print f + 0 }' "$work/journal")
  done_store=$(store_at $((reached - 1)))
  stored=none
  [ -e "$data/cloud-store.json" ] && stored=$(anon < "$data/cloud-store.json")
  problem=""
  if [ "$stored" != "$done_store" ] &&
     ! awk -v f="$done_frame" '$1 >= f && $2 == "store" { print $3 }' "$work/journal" | grep -qxF -- "$stored"; then
    # Two saves in one frame (a skip) leave the first one's record, which no frame ends with.
    if [ "$stored" = none ] || (( $(key "$stored") < $(key "$done_store") )); then
      problem="the store holds $stored; after frame $((reached - 1)) it held $done_store"
    fi
  fi
  after=$("$bin/tarvessa-play" --boot --assets assets --trace --data "$data" --script tests/flow/NextDay.input \
          --frames 90 2>&1)
  shown="$(sed -n 's/^end record currentStage \([0-9-]*\) clearStage \([0-9-]*\) hint \([0-9-]*\)$/\1 \2 \3/p' <<<"$after") $(sed -n 's/^end language //p' <<<"$after")"
  want_language=Korean
  grep -q '"Language": 1' "$data/prefs.json" 2>/dev/null && want_language=English
  [ "$(language_at $((reached - 1)))" = English ] && [ $want_language = Korean ] &&
    problem="English was saved before frame $reached and the preferences lost it"
  [ -z "$problem" ] && [ "$shown" != "$(numbers "$stored") $want_language" ] &&
    problem="the next start shows \"$shown\", the store held $stored and the language $want_language"
  errors=$(grep '^error ' <<<"$after")
  [ -z "$problem" ] && [ -n "$errors" ] && problem="the next start reported: $errors"
  leftovers=$(find "$data" -name '*.corrupt-*' -o -name '*.tmp*' | head -3)
  [ -z "$problem" ] && [ -n "$leftovers" ] && problem="files left aside or half written: $leftovers"
  if [ -n "$problem" ]; then
    echo "kill $i at frame $reached (exit $code): $problem"
    exit 1
  fi
  rm -rf "$data" "$work/trace-$i"
done
echo "$kills runs: $killed killed between frames $lowest and $highest, $finished finished first;" \
     "every next start showed the last finished save or a later one, from whole files"
