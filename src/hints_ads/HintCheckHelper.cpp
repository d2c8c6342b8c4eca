/*
 * Spends, adds and displays the player's hints, whose count lives in the shared game data. Both
 * purchases go through Pay, which checks, subtracts, saves and redraws before the caller fires its
 * event. HintActive notes the stage and visit of a purchase to make a repeat free, and SkipActive
 * notes the scene load count to turn away a second skip during loading.
 */
#include "hints_ads/HintCheckHelper.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {
namespace {
void SetOn(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

// Without a StageSwitch each visit reads 0, so the stage number alone decides whether a hint was
// already bought.
uint64_t StageVisit() {
  StageSwitch* stages = StageSwitch::Existing();
  return stages ? stages->Visit() : 0;
}
}  // namespace

int32_t SaturatingAdd(int32_t count, int32_t value) {
  // Summed in 64 bits, so 2147483647 + 1 is formed without overflow and then clamped back to
  // 2147483647.
  int64_t sum = int64_t(count) + value;
  return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void HintCheckHelper::Start() {
  ShowCount();
  HintLightCheck();
}

void HintCheckHelper::Update() {
  if (!isHintImageShining) return;
  deltaTIme += engine::Time::deltaTime();
  if (!(deltaTIme > 0.2f)) return;
  // The excess is dropped: a swap at 0.25 s restarts from 0, not from 0.05.
  deltaTIme = 0;
  bool lit = hintOn && hintOn->enabled();
  SetOn(hintOn, !lit);
  SetOn(hintOff, lit);
}

int32_t HintCheckHelper::Count() {
  GameDataManager* data = ReachGameData(this, nullptr);
  return data ? data->hint : 0;
}

bool HintCheckHelper::Pay(int cost) {
  GameDataManager* data = ReachGameData(this, "spend hints");
  // Checked before anything changes: with 1 hint left, a skip costing 2 fires failEvent and leaves
  // the count at 1.
  if (!data || data->hint < cost) {
    failEvent.Invoke();
    return false;
  }
  data->hint -= cost;
  SaveRecord(this);
  ShowCount();
  HintLightCheck();
  return true;
}

bool HintCheckHelper::HintBoughtHere() {
  GameDataManager* data = ReachGameData(this, nullptr);
  // Stage 0 stands for no purchase yet.
  return data && boughtStage_ != 0 && boughtStage_ == data->currentStage && boughtVisit_ == StageVisit();
}

void HintCheckHelper::HintActive() {
  if (HintBoughtHere()) {
    hintEvent.Invoke();
    return;
  }
  if (!Pay(1)) return;
  if (GameDataManager* data = ReachGameData(this, nullptr)) {
    boughtStage_ = data->currentStage;
    boughtVisit_ = StageVisit();
  }
  if (StageSwitch* stages = StageSwitch::Existing()) stages->NoteHint();  // it costs the clear a star
  hintEvent.Invoke();
}

void HintCheckHelper::SkipActive() {
  if (SkipStillLoading()) return;
  if (!Pay(2)) return;
  // Read before the event, so that loads finishing afterwards show as a changed count.
  int loadsBefore = engine::World::Current()->sceneLoadsDone();
  skipEvent.Invoke();
  // The switch the event started (if any) is under way until its loads have run.
  if (engine::World::Current()->sceneOpsPending()) skipLoadsAt_ = loadsBefore;
}

bool HintCheckHelper::SkipStillLoading() {
  if (skipLoadsAt_ < 0) return false;
  engine::World* world = engine::World::Current();
  // With 7 noted, skips stay refused while the count is 7 or operations are pending; at 8 with
  // none pending the mark is cleared.
  if (world->sceneOpsPending() || world->sceneLoadsDone() == skipLoadsAt_) return true;
  skipLoadsAt_ = -1;
  return false;
}

void HintCheckHelper::HintPlus(int value) {
  if (GameDataManager* data = ReachGameData(this, "add hints")) data->hint = SaturatingAdd(data->hint, value);
  SaveRecord(this);
  HintLightCheck();
  ShowCount();
}

void HintCheckHelper::HintEffectActive() {
  if (Count() <= 0) return;
  deltaTIme = 0;
  isHintImageShining = true;
}

void HintCheckHelper::HintEffectFinish() {
  // The blink can stop on either image, so both are set from the count again.
  HintLightCheck();
  isHintImageShining = false;
}

void HintCheckHelper::HintLightCheck() {
  bool any = Count() > 0;
  SetOn(hintOn, any);
  SetOn(hintOff, !any);
}

void HintCheckHelper::ShowCount() {
  if (engine::Text* t = hintCount.Get()) t->text = std::to_string(Count());
}

}  // namespace Tarvessa_Mirelow
