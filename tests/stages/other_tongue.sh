#!/usr/bin/env bash
# Stage 84 (Other Tongue) in every language of assets/text/languages.json: opened in
# any of them, its own question names that language; switched to any other one (one
# press of the settings' language button or more), the parrot understands and the
# greeting clears the stage; switched all the way round, back to the first, it does not.
#   other_tongue.sh BIN
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "other tongue: $*"; status=1; }
codes=$(python3 -c '
import json
table = json.load(open("assets/text/languages.json"))["languages"]
print(" ".join(e["code"] for e in sorted(table, key=lambda e: e["id"])))')
count=$(wc -w <<<"$codes")
[ "$count" -ge 3 ] || fail "only $count languages: $codes"
# Greets after `presses` presses of the language button.
script() {
  echo "at 0.5 click UI/Top/Settings"
  for ((p = 1; p <= $1; ++p)); do echo "at $p click UI/SettingsPanel/Card/Language"; done
  echo "at $(($1 + 1)) click UI/SettingsPanel/Card/Close"
  echo "at $(($1 + 2)) click Canvas/$2"
}
for code in $codes; do
  own=Opened${code^}
  for ((presses = 0; presses <= count; ++presses)); do
    # Back in the first language (no press, or all the way round) the parrot is puzzled.
    if ((presses % count == 0)); then bubble=BubbleHuh clears=0; else bubble=BubbleHi clears=1; fi
    script $presses $bubble > "$work/input"
    trace=$("$bin/tarvessa-play" --stage 84 --language "$code" --data "$work/data-$code-$presses" \
              --script "$work/input" --frames 600 --trace --expect-clear $clears 2>&1) ||
      fail "$code, $presses presses: not $clears clears"
    grep -q "Canvas/$bubble:Button.onClick\$" <<<"$trace" || fail "$code, $presses presses: $bubble was not there to greet with"
    shown=$(sed -n 's|^frame [0-9]* awake Stage84/Canvas/Question/\(Opened[A-Za-z]*\)/Words:text$|\1|p' <<<"$trace" | sort -u)
    [ "$shown" = "$own" ] || fail "$code, $presses presses: the question shown was ${shown:-none}, not $own"
    e=$(grep '^error ' <<<"$trace"); [ -z "$e" ] || fail "$code, $presses presses: $e"
  done
done
exit $status
