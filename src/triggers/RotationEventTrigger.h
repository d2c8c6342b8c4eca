#pragma once
// Turns targetTransform's local rotation angles along a curve: Active runs to the
// current angles plus destination, ReverseActive back to the origin. Each axis
// is interpolated as a plain number (no wrap-around), each frame covering the
// curve's fraction of the way that remains. Finish fires finishEvent and then
// stops any run, a looping one too.
#include "platform/store/TimeCurve.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

class RotationEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;
  void ReverseActive();
  void ReverseFinish();

  static void Reflect(engine::Reflector<RotationEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("reverseActive", &RotationEventTrigger::reverseActive);
    r.Field("reverseFinish", &RotationEventTrigger::reverseFinish);
    r.Field("targetTransform", &RotationEventTrigger::targetTransform).Required();
    r.Field("animationCurve", &RotationEventTrigger::animationCurve).NonEmpty();
    r.Field("freezeOriginRotation", &RotationEventTrigger::freezeOriginRotation);
    r.Field("loop", &RotationEventTrigger::loop);
    r.Field("startActive", &RotationEventTrigger::startActive);
    r.Field("destination", &RotationEventTrigger::destination);
    r.Method("ReverseActive", &RotationEventTrigger::ReverseActive);
    r.Method("ReverseFinish", &RotationEventTrigger::ReverseFinish);
  }

 private:
  void Performance();
  engine::Transform* Target();

  CurveRun run_;
  engine::Vec3 originRotation;
  engine::Vec3 prevDestination;
  engine::SceneEvent reverseActive;
  engine::SceneEvent reverseFinish;
  engine::Ref<engine::Transform> targetTransform;
  engine::TimeCurve animationCurve;
  bool freezeOriginRotation = false;
  bool loop = false;
  bool startActive = false;
  engine::Vec3 destination;
};

}  // namespace Tarvessa_Mirelow
