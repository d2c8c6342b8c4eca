#pragma once
// The hint controller on the main scene's object: shows the count (the game
// state's `hint`), spends one for a hint and two for a skip, adds rewards, and
// blinks the hint button. Every change of the count saves the record first, then
// updates the display, then fires its event. Too few hints fire failEvent and
// change nothing.
// The blink swaps hintOn and hintOff on each frame more than 0.2 s after the last
// swap; spending and adding do not stop it, only HintEffectFinish does.
// While the stage switch a paid skip started is still loading, another skip is
// refused and costs nothing. A hint bought on a stage opens again for free until
// the player leaves that stage (a retry of it does not leave it), and costs that
// stay's clear a star.
#include "platform/view/Image.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class HintCheckHelper : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void HintActive();
  void SkipActive();
  // Adds `value` (either sign), saturating at the ends of the count's range.
  void HintPlus(int value);
  // Starts the blinking, only with hints left (restarting the interval).
  void HintEffectActive();
  void HintEffectFinish();
  bool GetIsShining() const { return isHintImageShining; }

  static void Reflect(engine::Reflector<HintCheckHelper>& r) {
    r.Field("hintOn", &HintCheckHelper::hintOn);
    r.Field("hintOff", &HintCheckHelper::hintOff);
    r.Field("hintCount", &HintCheckHelper::hintCount);
    r.Field("failEvent", &HintCheckHelper::failEvent);
    r.Field("hintEvent", &HintCheckHelper::hintEvent);
    r.Field("skipEvent", &HintCheckHelper::skipEvent);
    r.Method("HintActive", &HintCheckHelper::HintActive);
    r.Method("SkipActive", &HintCheckHelper::SkipActive);
    r.Method("HintPlus", &HintCheckHelper::HintPlus);
    r.Method("HintEffectActive", &HintCheckHelper::HintEffectActive);
    r.Method("HintEffectFinish", &HintCheckHelper::HintEffectFinish);
  }

 private:
  // Pays `cost` when the count allows it; false (failEvent fired) when it does not.
  bool Pay(int cost);
  void HintLightCheck();
  void ShowCount();
  int32_t Count();
  bool SkipStillLoading();
  // Whether the hint of the stage on screen was bought during this stay on it.
  bool HintBoughtHere();

  bool isHintImageShining = false;
  float deltaTIme = 0;
  engine::Ref<engine::Image> hintOn;
  engine::Ref<engine::Image> hintOff;
  engine::Ref<engine::Text> hintCount;
  engine::SceneEvent failEvent;
  engine::SceneEvent hintEvent;
  engine::SceneEvent skipEvent;
  // The scene loads done when the last paid skip started its switch; -1: none under way.
  int skipLoadsAt_ = -1;
  // Where the last hint was bought: the stage and the stay on it (StageSwitch::Visit).
  int32_t boughtStage_ = 0;
  uint64_t boughtVisit_ = 0;
};

// Adds `value` to a count without overflowing it.
int32_t SaturatingAdd(int32_t count, int32_t value);

}  // namespace Tarvessa_Mirelow
