#include "triggers/RotationEventTrigger.h"

#include <cmath>

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {
namespace {
// `angle` moved by whole turns to lie within half a turn of `near`.
float NearestTurn(float angle, float near) { return angle - 360.0f * std::round((angle - near) / 360.0f); }

// World angles come back wrapped into 0..360 while the runs use the local angles
// as written: the origin takes the world turn in the local angles' range.
engine::Vec3 WorldAnglesNearLocal(const engine::Transform& t) {
  engine::Vec3 w = t.eulerAngles(), l = t.localEulerAngles();
  return {NearestTurn(w.x, l.x), NearestTurn(w.y, l.y), NearestTurn(w.z, l.z)};
}
}  // namespace

engine::Transform* RotationEventTrigger::Target() {
  return engine::Checked(*this, targetTransform);
}

void RotationEventTrigger::Start() {
  run_.animationCurveEndTime = CurveEndTime(animationCurve);
  // World angles here, local ones at Active: they agree under an unrotated parent.
  if (engine::Transform* t = Target()) originRotation = WorldAnglesNearLocal(*t);
  if (startActive) Active();
}

void RotationEventTrigger::Active() {
  activeEvent.Invoke();
  engine::Transform* t = Target();
  if (freezeOriginRotation && t) originRotation = t->localEulerAngles();
  if (t) prevDestination = t->localEulerAngles() + destination;
  run_.Begin(false);
}

// Fires first, then stops: a run a finishEvent callback starts is stopped too.
void RotationEventTrigger::Finish() {
  finishEvent.Invoke();
  run_.isPerformance = false;
}

void RotationEventTrigger::ReverseActive() {
  reverseActive.Invoke();
  prevDestination = originRotation;
  run_.Begin(true);
}

void RotationEventTrigger::ReverseFinish() { reverseFinish.Invoke(); }

void RotationEventTrigger::Update() {
  if (run_.isPerformance) Performance();
}

void RotationEventTrigger::Performance() {
  float f = run_.Advance(animationCurve);
  engine::Transform* t = Target();
  if (t) {
    engine::Vec3 a = t->localEulerAngles();
    t->SetLocalEulerAngles(a + (prevDestination - a) * f);
  }
  if (run_.Over() && !loop) {
    if (run_.End()) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
    return;
  }
  if (loop && t) prevDestination = t->localEulerAngles() + destination;
}

}  // namespace Tarvessa_Mirelow
