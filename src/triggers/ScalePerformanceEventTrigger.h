#pragma once
// Grows or shrinks targetTransform's local scale along a curve: Active runs to
// the origin scale plus destination (the same goal every time), ReverseActive
// back to the origin. Each frame covers the curve's fraction of the way that
// remains. Finish stops a run first, then fires finishEvent, so a finishEvent
// callback that calls Active starts a new run.
#include "platform/store/TimeCurve.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

class ScalePerformanceEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;
  void ReverseActive();
  void ReverseFinish();

  static void Reflect(engine::Reflector<ScalePerformanceEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("reverseActive", &ScalePerformanceEventTrigger::reverseActive);
    r.Field("reverseFinish", &ScalePerformanceEventTrigger::reverseFinish);
    r.Field("targetTransform", &ScalePerformanceEventTrigger::targetTransform).Required();
    r.Field("animationCurve", &ScalePerformanceEventTrigger::animationCurve).NonEmpty();
    r.Field("startActive", &ScalePerformanceEventTrigger::startActive);
    r.Field("destination", &ScalePerformanceEventTrigger::destination);
    r.Method("ReverseActive", &ScalePerformanceEventTrigger::ReverseActive);
    r.Method("ReverseFinish", &ScalePerformanceEventTrigger::ReverseFinish);
  }

 private:
  void Performance();
  engine::Transform* Target();

  CurveRun run_;
  engine::Vec3 originScale;
  engine::Vec3 prevDestination;
  engine::SceneEvent reverseActive;
  engine::SceneEvent reverseFinish;
  engine::Ref<engine::Transform> targetTransform;
  engine::TimeCurve animationCurve;
  bool startActive = false;
  engine::Vec3 destination;
};

}  // namespace Tarvessa_Mirelow
