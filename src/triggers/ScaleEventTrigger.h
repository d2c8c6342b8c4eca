#pragma once
// One scale pulse: while running, targetTransform's local scale is the base
// scale plus the curve's value on every axis, the curve read at elapsed seconds
// / performanceTime. The base is the local scale of this component's own
// object, taken before the first frame. The pulse ends through Finish on the
// first frame past the curve's last key. Active resets and starts, then fires;
// Finish stops, then fires (so a finishEvent calling Active pulses again).
#include "platform/store/TimeCurve.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class ScaleEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;

  static void Reflect(engine::Reflector<ScaleEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("targetTransform", &ScaleEventTrigger::targetTransform).Required();
    r.Field("animationCurve", &ScaleEventTrigger::animationCurve).NonEmpty();
    r.Field("startActive", &ScaleEventTrigger::startActive);
    r.Field("performanceTime", &ScaleEventTrigger::performanceTime).Positive();
  }

 private:
  bool isActive = false;
  float deltaTime = 0;
  float animationCurveEndTime = 0;
  engine::Vec3 originScale;
  engine::Ref<engine::Transform> targetTransform;
  engine::TimeCurve animationCurve;
  bool startActive = false;
  float performanceTime = 3.0f;
};

}  // namespace Tarvessa_Mirelow
