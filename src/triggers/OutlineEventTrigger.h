#pragma once
// A glow: while running, outlineEffect's alpha is the curve's value at elapsed
// seconds / performanceTime. Past the curve's last key the pulse starts over,
// or, with oneMore, stops through Finish. Active fires, then resets and starts;
// Finish fires, then stops (so a finishEvent calling Active is undone at once).
// When stopped, the sprite keeps its last alpha.
#include "platform/store/TimeCurve.h"
#include "platform/view/SpriteRenderer.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class OutlineEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Update() override;
  void Active() override;
  void Finish() override;

  static void Reflect(engine::Reflector<OutlineEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("oneMore", &OutlineEventTrigger::oneMore);
    r.Field("outlineEffect", &OutlineEventTrigger::outlineEffect).Required();
    r.Field("animationCurve", &OutlineEventTrigger::animationCurve).NonEmpty();
    r.Field("startActive", &OutlineEventTrigger::startActive);
    r.Field("performanceTime", &OutlineEventTrigger::performanceTime).Positive();
  }

 private:
  bool isActive = false;
  float deltaTime = 0;
  float animationCurveEndTime = 0;
  bool oneMore = false;
  engine::Ref<engine::SpriteRenderer> outlineEffect;
  engine::TimeCurve animationCurve;
  bool startActive = false;
  float performanceTime = 3.0f;
};

}  // namespace Tarvessa_Mirelow
