#!/usr/bin/env bash
# A new player's progress when stages are replayed or skipped (scripts written by
# make_progress.py): a clear opens the stage after the one cleared and nothing more,
# and a skip counts as clearing the stage skipped. Each run must end with the record
# its script expects, in the trace and in the store, with no error.
#   progress.sh BIN
set -u
bin=$1
here=$(dirname "$0")
work=$bin/journey/progress
rm -rf "$work"
python3 "$here/make_progress.py" "$here/../../stages" "$work" || { echo "progress: the scripts could not be written"; exit 1; }
known='no main scene with a LanguageChangeHelper is registered'
status=0
for script in "$work"/*.input; do
  name=$(basename "$script" .input)
  read -r _ _ want <<<"$(sed -n 's/^# expect \(.*\) clears [0-9]*$/# expect \1/p' "$script")"
  clears=$(sed -n 's/^# expect .* clears \([0-9]*\)$/\1/p' "$script")
  end=$(sed -n 's/^# end \([0-9]*\)$/\1/p' "$script")
  trace=$("$bin/tarvessa-play" --boot --assets assets --trace --data "$work/$name" --script "$script" \
            --frames $((end + 120)) --expect-clear "$clears" 2>&1)
  code=$?
  got=$(sed -n 's/^end record //p' <<<"$trace")
  errors=$(grep '^error ' <<<"$trace" | grep -v "$known")
  stored=$(grep -o '"currentStage":[0-9]*,"clearStage":[0-9]*,"hint":[0-9]*' "$work/$name/cloud-store.json" 2>/dev/null |
           sed 's/"currentStage":\([0-9]*\),"clearStage":\([0-9]*\),"hint":\([0-9]*\)/currentStage \1 clearStage \2 hint \3/')
  if [ $code -ne 0 ] || [ "$got" != "$want" ] || [ "$stored" != "$want" ] || [ -n "$errors" ]; then
    echo "progress: $name exited $code and ended with \"$got\", stored \"$stored\", not \"$want\""
    [ -z "$errors" ] || echo "$errors"
    grep -E ' clear |^end |^error' <<<"$trace" | head -40
    status=1
  fi
done
[ $status -eq 0 ] && echo "progress: $(ls "$work"/*.input | wc -l) runs ended with the record expected"
exit $status
