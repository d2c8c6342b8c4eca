/*
 * Eases a scale toward a goal, forward or back, with one CurveRun shared by both directions.
 * Active and ReverseActive set prevDestination and begin the run; Update then advances it until it
 * is over.
 */
#include "triggers/ScalePerformanceEventTrigger.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

engine::Transform* ScalePerformanceEventTrigger::Target() {
  return engine::Checked(*this, targetTransform);
}

void ScalePerformanceEventTrigger::Start() {
  run_.animationCurveEndTime = CurveEndTime(animationCurve);
  if (engine::Transform* t = Target()) originScale = t->localScale();
  if (startActive) Active();
}

void ScalePerformanceEventTrigger::Active() {
  // Fires before the run begins, so a callback that calls Finish does not prevent this run.
  activeEvent.Invoke();
  prevDestination = originScale + destination;
  run_.Begin(false);
}

// Stops first, then fires: a run a finishEvent callback starts goes ahead.
void ScalePerformanceEventTrigger::Finish() {
  run_.isPerformance = false;
  finishEvent.Invoke();
}

void ScalePerformanceEventTrigger::ReverseActive() {
  reverseActive.Invoke();
  prevDestination = originScale;
  run_.Begin(true);
}

void ScalePerformanceEventTrigger::ReverseFinish() { reverseFinish.Invoke(); }

void ScalePerformanceEventTrigger::Update() {
  if (run_.isPerformance) Performance();
}

void ScalePerformanceEventTrigger::Performance() {
  float f = run_.Advance(animationCurve);
  if (engine::Transform* t = Target()) {
    engine::Vec3 s = t->localScale();
    // From scale 1 with goal 2, two frames with f at 0.5 give 1.5, then 1.75.
    t->SetLocalScale(s + (prevDestination - s) * f);
  }
  if (run_.Over()) {
    // True for a run begun with Begin(true).
    if (run_.End()) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
  }
}

}  // namespace Tarvessa_Mirelow
