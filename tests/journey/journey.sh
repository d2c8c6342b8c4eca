#!/usr/bin/env bash
# One player's whole game in one run, then the next day on the same data folder.
#   journey.sh BIN [DATA_DIR [STAGES_DIR]]     (STAGES_DIR: the stage folders, stages/)
# The first run signs a new player in, starts from the lobby and solves every stage
# with its own solve replay, pressing the clear panel's "next" between them (the
# script is written by make_journey.py from stages/NNN-title/solve); the last
# clear shows the ending. Each stage must be on screen on the frame the script expects
# it, clear exactly once inside its own part of the run, log no error and never fail
# the run. A stage that goes wrong is named, with its part of the trace.
set -u
bin=$1
data=${2:-$bin/journey-data/journey}
here=$(dirname "$0")
stages=${3:-$here/../../stages}
last=$(python3 "$here/../../scripts/stagelist.py" "$stages") || { echo "journey: the stage folders are not in order"; exit 1; }
after=$((last + 1))
# The script sits beside the data folder, so two journeys at once (the new-stage test
# plays one in a scratch copy) never write the same file.
script=$data.input
rm -rf "$data"
mkdir -p "$(dirname "$script")"
python3 "$here/make_journey.py" "$stages" "$script" || { echo "journey: the script could not be written"; exit 1; }

status=0
fail() { echo "journey: $*"; status=1; }
play() { "$bin/tarvessa-play" --boot --assets assets --trace --data "$data" "$@" 2>&1; }
# Every trace line led by the frame it belongs to. Lifecycle and event lines carry
# theirs; an input line that could not run is put on the frame it was due (from its
# "at" time, which the script writes half a frame early); other lines keep the last.
framed() {
  awk -v script="$1" '
    BEGIN { while ((getline l < script) > 0) { ++n; if (l ~ /^at /) { split(l, w, " "); due[n] = int(w[2] * 60 + 1) } } }
    /^frame [0-9]+ / { f = $2 }
    { g = f; p = index($0, script ":"); if (p) { l = substr($0, p + length(script) + 1) + 0; if (l in due) g = due[l] } }
    { print g + 0, $0 }'
}

# Stage by stage, from "# stage N from F next P ..." (its scene due on frame F, its "next"
# pressed on frame P): its part of the run runs from the frame after the press before
# it to its own press. In its part it must be on screen from F, clear once (itself),
# never fail the run and log no error. One line for each stage that went wrong.
#   verdicts SCRIPT <<<"$(framed SCRIPT <<<"$trace")"
verdicts() {
  awk -v script="$1" '
  BEGIN {
    while ((getline l < script) > 0)
      if (l ~ /^# stage /) { split(l, w, " "); ++k; num[k] = w[3]; from[k] = w[5]; press[k] = w[7] ? w[7] : 1e9 }
    lo[1] = 0; for (i = 2; i <= k; ++i) lo[i] = press[i - 1] + 1
    i = 1
  }
  {
    f = $1; $1 = ""; line = substr($0, 2)
    while (i < k && f > press[i]) ++i
    while (i > 1 && f < lo[i]) --i
    if (match(line, /^frame [0-9]+ awake Stage[0-9]+\//)) {
      split(line, w, "[ /]"); s = substr(w[4], 6)
      if (!(s in shown)) shown[s] = w[2]
    }
    if (line ~ /^frame [0-9]+ clear /) { ++clears[i]; if (line ~ ("^frame [0-9]+ clear Stage" num[i] "$")) ++ours[i] }
    if (line ~ /MainScene\/Main:MainScene\.failEvent$/) failed[i] = 1
    if (line ~ /^error / && ++errs[i] <= 8) err[i] = err[i] "\t  " line
  }
  END {
    for (i = 1; i <= k; ++i) {
      why = ""
      if (shown[num[i]] != from[i]) why = why " Stage" num[i] " was on screen from frame " (num[i] in shown ? shown[num[i]] : "never") ", not " from[i] ";"
      if (clears[i] + 0 != 1 || ours[i] + 0 != 1) why = why " " ours[i] + 0 " clears of Stage" num[i] " and " clears[i] + 0 " in all in its part;"
      if (failed[i]) why = why " the run failed;"
      if (errs[i]) why = why " errors (" errs[i] "):" err[i] (errs[i] > 8 ? "\t  ..." : "")
      if (why != "") print num[i], lo[i], press[i] == 1e9 ? "end" : press[i], why
    }
  }'
}
# Plays SCRIPT for its frames and two seconds more, expecting CLEARS clears, into
# $trace; stops the test at the first stage that went wrong, with its part of the trace.
#   journey WHAT SCRIPT CLEARS
journey() {
  local end code lines found n lo hi why after
  end=$(sed -n 's/^# end \([0-9]*\)$/\1/p' "$2")
  trace=$(play --script "$2" --frames $((end + 120)) --expect-clear "$3")
  code=$?
  lines=$(framed "$2" <<<"$trace")
  found=$(verdicts "$2" <<<"$lines")
  if [ -n "$found" ]; then
    read -r n lo hi why <<<"$(head -1 <<<"$found")"
    echo "journey: $1 went wrong at stage $n: $why" | tr '\t' '\n'
    after=$(sed -n '2,$p' <<<"$found" | cut -d' ' -f1 | tr '\n' ' ')
    [ -z "$after" ] || echo "journey: stages that went wrong after it: $after"
    echo "--- stage $n, frames $lo to $hi: loads, presses, events, clears, errors and logs"
    awk -v lo="$lo" -v hi="$hi" '$1 >= lo && (hi == "end" || $1 <= hi) { $1 = ""; print substr($0, 2) }' <<<"$lines" |
      grep -E " awake Stage[0-9]+/[^/]*:| (ui|pointer)-(down|up) | event | clear |^error|^log" |
      awk '!/ awake / || !seen++' | head -80
    # A run that stopped (a crash, a sanitizer's report) says why at its very end.
    [ $code -le 1 ] || { echo "--- the run exited $code; its last lines:"; tail -25 <<<"$trace"; }
    exit 1
  fi
  [ $code -eq 0 ] || fail "$1 exited $code"
}

journey "the run" "$script" "$last"
e=$(grep '^error ' <<<"$trace")
[ -z "$e" ] || fail "errors in the run:"$'\n'"$e"

# A clear of every stage, each once, in order.
order=$(sed -n 's/^frame [0-9]* clear \(.*\)/\1/p' <<<"$trace" | tr '\n' ' ')
want_order=$(for n in $(seq 1 "$last"); do printf 'Stage%d ' "$n"; done)
[ "$order" = "$want_order" ] || fail "the clears came in this order: $order"

# The record: every stage cleared, the hints a new player gets untouched.
end_record() { grep '^end record' <<<"$1"; }
[ "$(end_record "$trace")" = "end record currentStage $last clearStage $after hint 3" ] ||
  fail "the run ended with: $(end_record "$trace")"
grep -qE 'HintCheckHelper\.(hintEvent|skipEvent)$' <<<"$trace" && fail "a hint or a skip was spent"
id=$(sed -n 's/^log User signed in successfully: .* (\(.*\))$/\1/p' <<<"$trace")
want="{\"users\":{\"$id\":{\"userId\":\"$id\",\"currentStage\":$last,\"clearStage\":$after,\"hint\":3}}}"
stored=$(cat "$data/cloud-store.json" 2>/dev/null)
[ -n "$id" ] && [ "$stored" = "$want" ] || fail "the stored record is $stored, not $want"

# The last clear shows the ending by itself: no stage after the last, every ending object there.
[ "$(grep '^end scenes' <<<"$trace")" = "end scenes Ending" ] || fail "the run ends showing: $(grep '^end scenes' <<<"$trace")"
grep -q " awake Stage$after/" <<<"$trace" && fail "a stage after the last ($last) was loaded"
last_clear=$(sed -n "s/^frame \\([0-9]*\\) clear Stage$last\$/\\1/p" <<<"$trace")
ending=$(sed -n 's/^frame \([0-9]*\) awake Ending\/.*/\1/p' <<<"$trace" | head -1)
[ -n "$last_clear" ] && [ -n "$ending" ] && (( ending > last_clear )) ||
  fail "the ending did not follow the last clear (clear at ${last_clear:-none}, ending at ${ending:-none})"
objects=$(python3 -c '
import json, sys
def walk(objs, at):
    for o in objs:
        path = at + o["name"]
        print(path)
        walk(o.get("children", []), path + "/")
walk(json.load(open(sys.argv[1]))["objects"], "")' assets/scenes/Ending.json)
# A text pair wakes only the half of the language shown (English after stage 84).
hidden=KO
[ "$(sed -n 's/^end language //p' <<<"$trace")" = Korean ] && hidden=EN
while IFS= read -r path; do
  case /$path/ in */$hidden/*) continue ;; esac
  grep -qF " awake Ending/$path:" <<<"$trace" || fail "the ending's $path never woke"
  grep -qF " destroy Ending/$path:" <<<"$trace" && fail "the ending's $path was destroyed"
done <<<"$objects"

if [ $status -ne 0 ]; then
  grep -E ' clear |^end |^error' <<<"$trace" | tail -20
  exit 1
fi

# The next day: the same player, every stage behind them. The record load lowers the
# stored clearStage (one past the last stage) to the last and the lobby's start goes back to the stage being played,
# the last one, with its main scene; nothing is written and nothing clears.
language=$(grep '^end language' <<<"$trace")
second=$(play --script "$here/NextDay.input" --frames 180 --expect-clear 0) || fail "the next day exited $?"
grep -q "^log User signed in successfully: .* ($id)\$" <<<"$second" || fail "the next day signed in as someone else"
[ "$(end_record "$second")" = "end record currentStage $last clearStage $last hint 3" ] ||
  fail "the next day holds: $(end_record "$second")"
[ "$(grep '^end language' <<<"$second")" = "$language" ] || fail "the next day lost the language ($language)"
[ "$(grep '^end scenes' <<<"$second")" = "end scenes MainScene Stage$last" ] ||
  fail "the next day shows: $(grep '^end scenes' <<<"$second")"
e=$(grep '^error ' <<<"$second")
[ -z "$e" ] || fail "errors on the next day:"$'\n'"$e"
[ "$(cat "$data/cloud-store.json")" = "$want" ] || fail "the next day changed the stored record"
[ $status -eq 0 ] || { grep -E ' clear | event |^end |^error|^log' <<<"$second" | head -60; exit 1; }

# Played again from there, the last stage clears once more and shows the ending again,
# and the store holds every stage cleared as before.
again=$data-again.input
python3 "$here/make_journey.py" "$stages" "$again" "$last" "$last" || { echo "journey: the replay of the last stage could not be written"; exit 1; }
journey "the last stage played again" "$again" 1
[ "$(end_record "$trace")" = "end record currentStage $last clearStage $after hint 3" ] ||
  fail "the last stage played again ended with: $(end_record "$trace")"
[ "$(grep '^end scenes' <<<"$trace")" = "end scenes Ending" ] || fail "played again, it ends showing: $(grep '^end scenes' <<<"$trace")"
[ "$(cat "$data/cloud-store.json")" = "$want" ] || fail "played again, the stored record is $(cat "$data/cloud-store.json")"
exit $status
