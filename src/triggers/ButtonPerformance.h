#pragma once
// A press bounce on its own object: Active grows the local scale toward 1.1 times
// the scale it had before its first frame, ReverseActive shrinks it back. Runs
// follow the curve like the other animators (each frame covers the curve's
// fraction of the way that remains); Finish stops a run, then fires finishEvent.
#include "platform/store/TimeCurve.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

class ButtonPerformance : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;
  void ReverseActive();
  void ReverseFinish();

  static void Reflect(engine::Reflector<ButtonPerformance>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("reverseActive", &ButtonPerformance::reverseActive);
    r.Field("reverseFinish", &ButtonPerformance::reverseFinish);
    r.Field("animationCurve", &ButtonPerformance::animationCurve).NonEmpty();
    r.Method("ReverseActive", &ButtonPerformance::ReverseActive);
    r.Method("ReverseFinish", &ButtonPerformance::ReverseFinish);
  }

 private:
  void Performance();

  CurveRun run_;
  engine::Vec3 originScale;
  engine::Vec3 prevDestination;
  engine::SceneEvent reverseActive;
  engine::SceneEvent reverseFinish;
  engine::TimeCurve animationCurve;
  engine::Vec3 destination;  // a tenth of the origin scale, fixed before the first frame
};

}  // namespace Tarvessa_Mirelow
