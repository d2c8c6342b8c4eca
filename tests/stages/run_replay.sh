#!/usr/bin/env bash
# Plays one stage replay in the main scene and checks its outcome.
#   run_replay.sh BIN REPLAY      (REPLAY: tests/stages/StageN.solve or StageN.wrong)
# The record starts at stage N in a data folder of its own. A solve must clear
# stage N exactly once and unlock exactly one stage (clearStage N + 1 at the end);
# a wrong attempt must clear nothing and unlock nothing. The run lasts until 3 s
# after the replay's last line, or as long as a "# frames: N" line says.
set -u
bin=$1
replay=$2
file=$(basename "$replay")
stage=${file%.*}
stage=${stage#Stage}
kind=${file##*.}
data="$bin/stage-data/$file"
rm -rf "$data"
mkdir -p "$data"

frames=$(sed -n 's/^# frames: *\([0-9]*\).*/\1/p' "$replay" | head -1)
if [ -z "$frames" ]; then
  last=$(sed -n 's/^at \([0-9.]*\) .*/\1/p' "$replay" | sort -g | tail -1)
  frames=$(awk -v t="${last:-0}" 'BEGIN { printf "%d", (t + 3) * 60 }')
fi
case $kind in
  solve) clears=1; unlocked=$((stage + 1)) ;;
  wrong) clears=0; unlocked=$stage ;;
  *) echo "$replay: a replay is StageN.solve or StageN.wrong"; exit 2 ;;
esac

trace=$("$bin/tarvessa-play" --scene MainScene --stage "$stage" --data "$data" --script "$replay" \
        --frames "$frames" --trace --expect-clear "$clears" 2>&1)
code=$?
status=0
fail() { echo "$replay: $*"; status=1; }
[ $code -eq 0 ] || fail "tarvessa-play exited $code"
errors=$(printf '%s\n' "$trace" | grep '^error ')
[ -z "$errors" ] || fail "errors in the run:"$'\n'"$errors"
named=$(printf '%s\n' "$trace" | grep -c "^frame [0-9]* clear Stage$stage\$")
[ "$named" -eq "$clears" ] || fail "$named clears of Stage$stage named in the trace, $clears expected"
record=$(printf '%s\n' "$trace" | sed -n 's/^end record .*clearStage \([0-9]*\).*/\1/p')
[ "$record" = "$unlocked" ] || fail "clearStage $record at the end, $unlocked expected"
if [ $status -ne 0 ]; then
  echo "--- clears, fails and stage loads in the trace:"
  printf '%s\n' "$trace" | grep -E ' clear |clearEvent|failEvent|NextStageLoad|^end |^error|^log' | head -40
fi
exit $status
