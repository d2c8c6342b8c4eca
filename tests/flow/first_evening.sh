#!/usr/bin/env bash
# A first evening of play through the whole game (tests/flow/FirstEvening.input),
# then the next start on the same data folder (tests/flow/NextDay.input).
#   first_evening.sh BIN [DATA_DIR] [ja]
# The first run clears stages 1 and 2 once each (stage 2 after a wrong attempt that
# fails the run, and the retry), spends a hint, skips after saying yes, earns a hint
# with the rewarded video and switches to English;
# the stored record and preferences must say so, and the next start must come back
# at stage 4 with 1 hint, in English, without writing anything.
# With "ja" the player picks Japanese in the lobby first (KOREAN, English, 日本語) and
# plays the same evening in it, keeping it: no text may be missing from its tables.
set -u
bin=$1
japanese=${3:-}
data=${2:-$bin/flow-data/first_evening$japanese}
here=$(dirname "$0")
rm -rf "$data"
input=$here/FirstEvening.input
language=English chosen=1
if [ "$japanese" = ja ]; then
  input=$data.input
  mkdir -p "$(dirname "$data")"
  { echo "at 0.2 click Canvas/Panel/Language"; echo "at 0.35 click Canvas/Panel/Language"
    grep -vE 'UI/Top/Settings|UI/SettingsPanel/Card/(Language|Close)' "$here/FirstEvening.input"; } > "$input"
  language=Japanese chosen=2
fi
status=0
fail() { echo "first evening: $*"; status=1; }
play() { "$bin/tarvessa-play" --boot --assets assets --trace --data "$data" "$@" 2>&1; }
# Lines of the trace that say what happened, for a failing run.
show() { grep -E ' clear | event |^end |^error|^log' | head -60; }
errors() { grep '^error '; }

first=$(play --script "$input" --frames 1500 --expect-clear 2) || fail "the first run exited $?"
[ "$(grep -c '^frame [0-9]* clear Stage1$' <<<"$first")" = 1 ] || fail "stage 1 did not clear exactly once"
[ "$(grep -c '^frame [0-9]* clear Stage2$' <<<"$first")" = 1 ] || fail "stage 2 did not clear exactly once"
# The wrong attempt sends the green apple back, fails the run once and clears nothing
# before the fail panel's retry, which counts the failure (a first one shows no ad).
wrong=$(sed -n '/GreenApple:Drag_ObjectMove.PositionInitialize/,/FailPanel\/Card\/Retry:Button.onClick$/p' <<<"$first")
[ -n "$wrong" ] || fail "the green apple was not sent back, or the fail panel's retry was not pressed"
grep -q ' clear ' <<<"$wrong" && fail "the wrong attempt on stage 2 cleared it"
[ "$(grep -c 'MainScene.failEvent$' <<<"$wrong")" = 1 ] || fail "the wrong attempt did not fail the run once"
retry=$(sed -n '/FailPanel\/Card\/Retry:Button.onClick$/,/clear Stage2$/p' <<<"$first")
grep -q 'StageLoad.CurrentStageLoad$' <<<"$retry" && grep -q 'ADManager.AD_GameOver$' <<<"$retry" ||
  fail "the retry did not reload stage 2 and count the failure"
grep -q 'GoogleAdImage.ShowInterstitial' <<<"$first" && fail "a first failure showed a full-screen ad"
# The skip waits for its yes: asked at one frame, paid at a later one.
asked=$(sed -n 's/^frame \([0-9]*\) call .*StageLoad.NextStageCheck$/\1/p' <<<"$first" | head -1)
paid=$(sed -n 's/^frame \([0-9]*\) event .*HintCheckHelper.skipEvent$/\1/p' <<<"$first" | head -1)
[ -n "$asked" ] && [ -n "$paid" ] && (( paid > asked )) || fail "the skip was not asked ($asked) before it was paid ($paid)"
for moment in 'HintCheckHelper.hintEvent' 'HintCheckHelper.skipEvent' 'HintCheckHelper.failEvent' \
              'GoogleAdMob.ShowRewardedAd' 'LanguageSelect.Save'; do
  grep -q "$moment" <<<"$first" || fail "no $moment in the first run"
done
grep -q '^log HandleRewardedAdRewarded event received for ' <<<"$first" || fail "the video earned no reward"
e=$(errors <<<"$first"); [ -z "$e" ] || fail "errors in the first run:"$'\n'"$e"
end_of() { grep -E '^end (record|language)' | tr '\n' ' '; }
[ "$(end_of <<<"$first")" = "end record currentStage 4 clearStage 4 hint 1 end language $language " ] ||
  fail "the first run ended with: $(end_of <<<"$first")"

id=$(sed -n 's/^log User signed in successfully: .* (\(.*\))$/\1/p' <<<"$first")
want="{\"users\":{\"$id\":{\"userId\":\"$id\",\"currentStage\":4,\"clearStage\":4,\"hint\":1}}}"
stored=$(cat "$data/cloud-store.json" 2>/dev/null)
[ -n "$id" ] && [ "$stored" = "$want" ] || fail "the stored record is $stored, not $want"
grep -q "\"Language\": $chosen" "$data/prefs.json" || fail "$language was not saved in the preferences"
grep -q '"FailCount": 1' "$data/prefs.json" || fail "the failure was not counted in the preferences"
[ $status -eq 0 ] || { show <<<"$first"; exit 1; }

# Every change was saved as it happened: the records the store held, frame by frame
# (currentStage clearStage hint): a new player; stage 1 cleared, and the move on to 2;
# stage 2 cleared (the retry saves nothing), and the move on to 3; a hint spent on
# stage 3; the skip (its saves in one frame); the video's hint on stage 4.
saves=$("$bin/tests/kill/evening-journal" --boot --assets assets --data "$data-journal" \
          --script "$input" --frames 1500 2>/dev/null |
        sed -n 's/.* store .*"currentStage":\([0-9]*\),"clearStage":\([0-9]*\),"hint":\([0-9]*\).*/\1 \2 \3/p' | tr '\n' ',')
rm -rf "$data-journal"
[ "$saves" = "1 1 3,1 2 3,2 2 3,2 3 3,3 3 3,3 3 2,4 4 0,4 4 1," ] || fail "the saves were $saves"

second=$(play --script "$here/NextDay.input" --frames 90 --expect-clear 0) || fail "the next start exited $?"
grep -q "^log User signed in successfully: .* ($id)\$" <<<"$second" || fail "the next start signed in as someone else"
[ "$(end_of <<<"$second")" = "end record currentStage 4 clearStage 4 hint 1 end language $language " ] ||
  fail "the next start holds: $(end_of <<<"$second")"
[ "$(grep '^end scenes' <<<"$second")" = "end scenes MainScene Stage4" ] ||
  fail "the next start shows: $(grep '^end scenes' <<<"$second")"
e=$(errors <<<"$second"); [ -z "$e" ] || fail "errors in the next start:"$'\n'"$e"
[ "$(cat "$data/cloud-store.json")" = "$want" ] || fail "the next start changed the stored record"
grep -q "\"Language\": $chosen" "$data/prefs.json" || fail "the next start lost $language"
[ $status -eq 0 ] || show <<<"$second"
exit $status
