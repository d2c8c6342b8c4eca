#pragma once
// Moves targetTransform's world position along a curve: Active runs toward a
// marker or an offset from where the object is, ReverseActive back to the origin.
// Each frame covers the curve's fraction of the way that remains, so the motion
// depends on the frame rate. Finish only fires finishEvent: a run goes on.
#include "platform/store/TimeCurve.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

class PositionEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;
  void ReverseActive();
  void ReverseFinish();

  static void Reflect(engine::Reflector<PositionEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("reverseActive", &PositionEventTrigger::reverseActive);
    r.Field("reverseFinish", &PositionEventTrigger::reverseFinish);
    r.Field("targetTransform", &PositionEventTrigger::targetTransform).Required();
    r.Field("animationCurve", &PositionEventTrigger::animationCurve).NonEmpty();
    r.Field("freezeOriginPosition", &PositionEventTrigger::freezeOriginPosition);
    r.Field("loop", &PositionEventTrigger::loop);
    r.Field("startActive", &PositionEventTrigger::startActive);
    r.Field("destinationTarget", &PositionEventTrigger::destinationTarget);
    r.Field("destination", &PositionEventTrigger::destination);
    r.Method("ReverseActive", &PositionEventTrigger::ReverseActive);
    r.Method("ReverseFinish", &PositionEventTrigger::ReverseFinish);
  }

 private:
  void Performance();
  engine::Transform* Target();

  CurveRun run_;
  engine::Vec3 originPosition;
  engine::Vec3 prevDestination;
  engine::SceneEvent reverseActive;
  engine::SceneEvent reverseFinish;
  engine::Ref<engine::Transform> targetTransform;
  engine::TimeCurve animationCurve;
  bool freezeOriginPosition = false;
  bool loop = false;
  bool startActive = false;
  engine::Ref<engine::Transform> destinationTarget;
  engine::Vec3 destination;
};

}  // namespace Tarvessa_Mirelow
