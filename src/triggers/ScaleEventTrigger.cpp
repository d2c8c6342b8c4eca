/*
 * Plays a curve once as an offset on a scale, with isActive gating the per-frame work and
 * deltaTime holding the position on the curve.
 */
#include "triggers/ScaleEventTrigger.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

void ScaleEventTrigger::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve);
  originScale = transform()->localScale();  // the carrier's scale, not the target's
  if (startActive) Active();
}

void ScaleEventTrigger::Active() {
  deltaTime = 0;
  isActive = true;
  activeEvent.Invoke();
}

void ScaleEventTrigger::Finish() {
  isActive = false;
  deltaTime = 0;
  finishEvent.Invoke();
}

void ScaleEventTrigger::Update() {
  if (!isActive) return;
  // With performanceTime 3, a curve whose last key is at 1 lasts about three seconds.
  deltaTime += engine::Time::deltaTime() / performanceTime;
  float c = animationCurve.Evaluate(deltaTime);
  if (engine::Transform* t = engine::Checked(*this, targetTransform))
    t->SetLocalScale(originScale + engine::Vec3{c, c, c});
  // Tested after the write, so the last scale comes from a time past the end.
  if (deltaTime > animationCurveEndTime) {
    deltaTime = 0;
    Finish();
  }
}

}  // namespace Tarvessa_Mirelow
