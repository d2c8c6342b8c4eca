#include "triggers/ButtonPerformance.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

void ButtonPerformance::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve, missing_, this);
  originScale = transform()->localScale();
  destination = originScale * 0.1f;
}

void ButtonPerformance::Active() {
  activeEvent.Invoke();
  reverse = false;
  prevDestination = originScale + destination;
  deltaTime = 0;
  isPerformance = true;
}

// Stops first, then fires: a run a finishEvent callback starts goes ahead.
void ButtonPerformance::Finish() {
  isPerformance = false;
  finishEvent.Invoke();
}

void ButtonPerformance::ReverseActive() {
  reverseActive.Invoke();
  deltaTime = 0;
  reverse = true;
  prevDestination = originScale;
  isPerformance = true;
}

void ButtonPerformance::ReverseFinish() { reverseFinish.Invoke(); }

void ButtonPerformance::Update() {
  if (isPerformance) Performance();
}

void ButtonPerformance::Performance() {
  deltaTime += engine::Time::deltaTime();
  float f = CurveFraction(animationCurve, deltaTime);
  engine::Transform* t = transform();
  engine::Vec3 s = t->localScale();
  t->SetLocalScale(s + (prevDestination - s) * f);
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
