#!/usr/bin/env bash
# A stage added the way the README says, in a scratch copy of the tree:
#   new_stage.sh BIN [SOURCE_DIR]
# scripts/new_stage.py adds the stage after the last one, with no other edit: the
# assets lint with the sources, its solve clears it and its wrong attempt does not,
# the generated files match their sources, and the whole journey reaches it and ends
# in the Ending after it. The tree itself is left as it was.
set -u
bin=$(cd "$1" && pwd)
src=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "new stage: $*"; exit 1; }
fingerprint() { (cd "$src" && find scripts stages assets docs/stages.md -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum); }
before=$(fingerprint)

cp -r "$src/scripts" "$src/stages" "$src/assets" "$work/"
mkdir -p "$work/tests" "$work/docs"
cp -r "$src/tests/journey" "$src/tests/stages" "$work/tests/"
cp "$src/docs/stages.md" "$work/docs/"
cd "$work" || exit 1
last=$(python3 scripts/stagelist.py) || fail "the stage folders are not in order"
n=$((last + 1))
python3 scripts/new_stage.py "$n" "Scratch Test" || fail "new_stage.py $n failed"
folder=$(printf 'stages/%03d-scratch-test' "$n")
[ -f "$folder/stage.py" ] && [ -f "$folder/solve" ] && [ -f "$folder/wrong" ] || fail "no $folder with stage.py, solve and wrong"
[ "$(python3 scripts/stagelist.py)" = "$n" ] || fail "the stage list does not end at $n"

"$bin/tarvessa-lint" assets --sources . >lint.out 2>&1 || { cat lint.out; fail "the assets do not lint"; }
"$bin/tests/stage-replays" "$bin" "$folder/solve" "$folder/wrong" || fail "stage $n's replays do not pass"
tests/stages/check_generated.sh "$work" || fail "the generated files do not match their sources"
# One stage past it is refused by the tool, as the last stage's number was before.
"$bin/tarvessa-play" --stage $((n + 1)) 2>&1 | grep -q "from 1 to $n, not $((n + 1))" || fail "--stage $((n + 1)) was not refused"
tests/journey/journey.sh "$bin" "$work/journey-data" "$work/stages" || fail "the journey did not reach stage $n and the ending after it"

cd "$src" || exit 1
[ "$(fingerprint)" = "$before" ] || fail "the tree changed"
echo "stage $n added in a scratch copy: it lints, its replays pass, the journey ends after it"
