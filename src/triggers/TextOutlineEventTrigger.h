#pragma once
// A blinking UI text: while running, outlineEffect's alpha is the curve's
// value at elapsed seconds / performanceTime, starting over past the curve's
// last key, until Finish. Active fires, then resets and starts; Finish fires,
// then stops.
#include "platform/store/TimeCurve.h"
#include "platform/view/Text.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class TextOutlineEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;

  static void Reflect(engine::Reflector<TextOutlineEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("outlineEffect", &TextOutlineEventTrigger::outlineEffect).Required();
    r.Field("animationCurve", &TextOutlineEventTrigger::animationCurve).NonEmpty();
    r.Field("startActive", &TextOutlineEventTrigger::startActive);
    r.Field("performanceTime", &TextOutlineEventTrigger::performanceTime).Positive();
  }

 private:
  bool isActive = false;
  float deltaTime = 0;
  float animationCurveEndTime = 0;
  engine::Ref<engine::Text> outlineEffect;
  engine::TimeCurve animationCurve;
  bool startActive = false;
  float performanceTime = 3.0f;
};

}  // namespace Tarvessa_Mirelow
