#!/usr/bin/env bash
# Whether each stage plays in the whole game as it plays alone: the journey of
# journey.sh once, then every solve replay on its own (as the stage tests play it),
# and for each stage the frame of its clear counted from the frame its scene came on
# screen. Prints the stages where the two differ and exits 1 if there are any.
#   alone.sh BIN [STAGES_DIR]
# Not part of CTest (it plays every solve a second time); run it after changing how
# stages start, time or share state, or when a stage fails only in the journey.
set -u
bin=$1
here=$(dirname "$0")
stages=${2:-$here/../../stages}
work=$bin/journey/alone
rm -rf "$work"
mkdir -p "$work"
python3 "$here/make_journey.py" "$stages" "$work/Journey.input" || exit 1
end=$(sed -n 's/^# end \([0-9]*\)$/\1/p' "$work/Journey.input")
"$bin/tarvessa-play" --boot --assets assets --trace --data "$work/journey" --script "$work/Journey.input" \
  --frames $((end + 120)) >"$work/journey.trace" 2>&1
# The frame of the first clear of STAGE after its scene came on screen, from a trace.
since_shown() {
  awk -v s="Stage$2" '
    !on && $1 == "frame" && index($3 " " $4, "awake " s "/") == 1 { on = $2 }
    on && $0 == "frame " $2 " clear " s { print $2 - on; exit }' "$1"
}
status=0
while read -r n from next alone; do
  trace=$work/Stage$n.trace
  "$bin/tarvessa-play" --scene MainScene --stage "$n" --data "$work/Stage$n" --script "$(printf '%s/%03d-' "$stages" "$n")"*/solve \
    --frames "$alone" --trace >"$trace" 2>&1
  a=$(since_shown "$trace" "$n")
  j=$(since_shown "$work/journey.trace" "$n")
  if [ "$a" != "$j" ]; then
    echo "stage $n clears ${a:-never} frames after it is on screen alone, ${j:-never} in the journey"
    status=1
  fi
done < <(sed -n 's/^# stage \([0-9]*\) from \([0-9]*\) next \([0-9]*\) alone \([0-9]*\)$/\1 \2 \3 \4/p' "$work/Journey.input")
[ $status -ne 0 ] || echo "every stage clears on the same frame of its own in the journey as alone"
exit $status
