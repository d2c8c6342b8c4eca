#include "triggers/RotationEventTrigger.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

engine::Transform* RotationEventTrigger::Target() {
  engine::Transform* t = targetTransform.Get();
  missing_.Check(t != nullptr, this, "targetTransform");
  return t;
}

void RotationEventTrigger::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve, missing_, this);
  // World angles here, local ones at Active: they agree under an unrotated parent.
  if (engine::Transform* t = Target()) originRotation = t->eulerAngles();
  if (startActive) Active();
}

void RotationEventTrigger::Active() {
  activeEvent.Invoke();
  reverse = false;
  engine::Transform* t = Target();
  if (freezeOriginRotation && t) originRotation = t->localEulerAngles();
  if (t) prevDestination = t->localEulerAngles() + destination;
  deltaTime = 0;
  isPerformance = true;
}

// Fires first, then stops: a run a finishEvent callback starts is stopped too.
void RotationEventTrigger::Finish() {
  finishEvent.Invoke();
  isPerformance = false;
}

void RotationEventTrigger::ReverseActive() {
  reverseActive.Invoke();
  deltaTime = 0;
  reverse = true;
  prevDestination = originRotation;
  isPerformance = true;
}

void RotationEventTrigger::ReverseFinish() { reverseFinish.Invoke(); }

void RotationEventTrigger::Update() {
  if (isPerformance) Performance();
}

void RotationEventTrigger::Performance() {
  deltaTime += engine::Time::deltaTime();
  float f = CurveFraction(animationCurve, deltaTime);
  engine::Transform* t = Target();
  if (t) {
    engine::Vec3 a = t->localEulerAngles();
    t->SetLocalEulerAngles(a + (prevDestination - a) * f);
  }
  if (deltaTime > animationCurveEndTime && !loop) {
    bool wasReverse = reverse;
    isPerformance = false;
    deltaTime = 0;
    if (wasReverse) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
    return;
  }
  if (loop && t) prevDestination = t->localEulerAngles() + destination;
}

}  // namespace Tarvessa_Mirelow
