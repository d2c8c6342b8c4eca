#!/usr/bin/env bash
# Runs the libFuzzer targets of a fuzz build (make fuzz builds it), each for
# FUZZ_SECONDS seconds (default 60), at most FUZZ_PARALLEL targets at a time
# (default 2, at most 4). Usage: scripts/fuzz.sh [BUILD_DIR] [TARGET...]
#
#   FUZZ_FORK=N   run N worker processes per target and go on past crashes,
#                 timeouts and out-of-memory inputs (libFuzzer's -fork=N
#                 -ignore_crashes=1); FUZZ_PARALLEL x N must stay at most 4.
#   FUZZ_ARGS     more libFuzzer flags, e.g. "-runs=1000000".
#
# Each target reads its seeds from tests/fuzz/corpus/TARGET and keeps what it finds
# in BUILD_DIR/corpus/TARGET; inputs that crash, hang (over 10 s) or pass 2 GB go to
# BUILD_DIR/crashes/TARGET/. The summary gives executions and seconds per target and
# the exit status is 1 when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
shift || true
seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_PARALLEL:-2}
fork=${FUZZ_FORK:-0}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene template clip text script settings prefs png)
if [ "$parallel" -gt 4 ] || [ $(( parallel * (fork > 0 ? fork : 1) )) -gt 4 ]; then
  echo "fuzz: at most 4 fuzzer processes at once (FUZZ_PARALLEL x FUZZ_FORK)" >&2
  exit 2
fi

# Dictionaries: JSON keys, component type and field names, script words.
mkdir -p "$build/dict"
json_dict=$build/dict/json.dict
{
  for w in objects name active position rotation scale components children type enabled target component \
           method arg keys preWrap postWrap length wrapMode tracks path property curve events time data stage \
           hint quizInformaion explanation ints floats strings boot scene; do echo "\"\\\"$w\\\"\""; done
  grep -rhoE "Register<[A-Za-z_:]+>" src | sed -E 's/Register<([A-Za-z_]+::)*//; s/>$//' | sort -u | sed 's/.*/"\\"&\\""/'
  grep -rhoE "\.(Field|Method|Event|Op|Value)\(\"[A-Za-z0-9_.]+\"" src | sed -E 's/.*\("//; s/"$//' | sort -u | sed 's/.*/"\\"&\\""/'
  for w in localPosition.x localPosition.y localEulerAngles.z localScale.x color.a once loop pingpong clampforever \
           true false null 1e39 1e300 -1 2147483647 9223372036854775807 -0.0 4.2e-45; do echo "\"$w\""; done
} > "$json_dict"
script_dict=$build/dict/script.dict
for w in "at " down move up touches tilt finger click drag "px " Canvas/Start InputButtons/Canvas/Locked 1e39 inf nan \
         "\\\"" "#"; do echo "\"$w\""; done > "$script_dict"

run_target() {
  local t=$1 exe=$build/tests/fuzz/fuzz-$1
  local work=$build/corpus/$t crashes=$build/crashes/$t log=$build/logs/$t.log
  mkdir -p "$work" "$crashes" "$build/logs"
  # Room for deep nesting and big pools in scene data, whole stage tables in text.
  local dict=() len=()
  case $t in
    script) dict=(-dict="$script_dict") ;;
    png) ;;
    scene | template) dict=(-dict="$json_dict") len=(-max_len=16384) ;;
    text) dict=(-dict="$json_dict") len=(-max_len=32768) ;;
    *) dict=(-dict="$json_dict") ;;
  esac
  local extra=()
  [ "$fork" -gt 0 ] && extra=(-fork="$fork" -ignore_crashes=1)
  local start=$SECONDS
  # shellcheck disable=SC2086
  "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "${dict[@]}" "${len[@]}" "${extra[@]}" ${FUZZ_ARGS:-} \
    "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1
  local execs
  execs=$(grep -oE "stat::number_of_executed_units: [0-9]+" "$log" | tail -1 | grep -oE "[0-9]+$")
  [ -n "$execs" ] || execs=$(grep -oE "^#[0-9]+" "$log" | tail -1 | tr -d '#')
  local found
  found=$(find "$crashes" -type f | wc -l)
  printf '%-9s %12s executions %6s s  %s crash files in %s\n' "$t" "${execs:-?}" $((SECONDS - start)) "$found" "$crashes"
}

for ((i = 0; i < ${#targets[@]}; i += parallel)); do
  for t in "${targets[@]:i:parallel}"; do
    if [ ! -x "$build/tests/fuzz/fuzz-$t" ]; then echo "fuzz: no target $t in $build (make fuzz builds them)" >&2; exit 2; fi
    run_target "$t" &
  done
  wait
done
status=0
for t in "${targets[@]}"; do
  [ -z "$(find "$build/crashes/$t" -type f 2>/dev/null)" ] || status=1
done
exit $status
