/*
 * Animates the object's scale in curve-driven runs. Active and ReverseActive fire their event, set
 * the target and begin a run; Update advances it until it is over, and the result of End picks the
 * closing event. Start must come first, as it records the scale that both targets derive from.
 */
#include "triggers/ButtonPerformance.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

void ButtonPerformance::Start() {
  run_.animationCurveEndTime = CurveEndTime(animationCurve);
  originScale = transform()->localScale();
  destination = originScale * 0.1f;
}

void ButtonPerformance::Active() {
  activeEvent.Invoke();
  // Built from the original scale, not the current one, so repeated calls do not add up: 2 always
  // aims for 2.2.
  prevDestination = originScale + destination;
  run_.Begin(false);
}

// Stops first, then fires: a run a finishEvent callback starts goes ahead.
void ButtonPerformance::Finish() {
  run_.isPerformance = false;
  finishEvent.Invoke();
}

void ButtonPerformance::ReverseActive() {
  reverseActive.Invoke();
  prevDestination = originScale;
  run_.Begin(true);
}

void ButtonPerformance::ReverseFinish() { reverseFinish.Invoke(); }

void ButtonPerformance::Update() {
  if (run_.isPerformance) Performance();
}

void ButtonPerformance::Performance() {
  float f = run_.Advance(animationCurve);
  engine::Transform* t = transform();
  engine::Vec3 s = t->localScale();
  // From 1 toward 1.1, a fraction of 0.5 gives 1.05.
  t->SetLocalScale(s + (prevDestination - s) * f);
  if (run_.Over()) {
    if (run_.End()) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
  }
}

}  // namespace Tarvessa_Mirelow
