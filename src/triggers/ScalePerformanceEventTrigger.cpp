#include "triggers/ScalePerformanceEventTrigger.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

engine::Transform* ScalePerformanceEventTrigger::Target() {
  engine::Transform* t = targetTransform.Get();
  missing_.Check(t != nullptr, this, "targetTransform");
  return t;
}

void ScalePerformanceEventTrigger::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve, missing_, this);
  if (engine::Transform* t = Target()) originScale = t->localScale();
  if (startActive) Active();
}

void ScalePerformanceEventTrigger::Active() {
  activeEvent.Invoke();
  reverse = false;
  prevDestination = originScale + destination;
  deltaTime = 0;
  isPerformance = true;
}

// Stops first, then fires: a run a finishEvent callback starts goes ahead.
void ScalePerformanceEventTrigger::Finish() {
  isPerformance = false;
  finishEvent.Invoke();
}

void ScalePerformanceEventTrigger::ReverseActive() {
  reverseActive.Invoke();
  deltaTime = 0;
  reverse = true;
  prevDestination = originScale;
  isPerformance = true;
}

void ScalePerformanceEventTrigger::ReverseFinish() { reverseFinish.Invoke(); }

void ScalePerformanceEventTrigger::Update() {
  if (isPerformance) Performance();
}

void ScalePerformanceEventTrigger::Performance() {
  deltaTime += engine::Time::deltaTime();
  float f = CurveFraction(animationCurve, deltaTime);
  if (engine::Transform* t = Target()) {
    engine::Vec3 s = t->localScale();
    t->SetLocalScale(s + (prevDestination - s) * f);
  }
  if (deltaTime > animationCurveEndTime) {
    bool wasReverse = reverse;
    isPerformance = false;
    deltaTime = 0;
    if (wasReverse) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
  }
}

}  // namespace Tarvessa_Mirelow
