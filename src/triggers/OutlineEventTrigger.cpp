/*
 * Plays a curve into a sprite's alpha. Start caches the curve's end, Active starts the clock, and
 * Update advances it until it restarts or stops through Finish.
 */
#include "triggers/OutlineEventTrigger.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

void OutlineEventTrigger::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve);
  if (startActive) Active();
}

void OutlineEventTrigger::Active() {
  activeEvent.Invoke();
  deltaTime = 0;
  isActive = true;
}

void OutlineEventTrigger::Finish() {
  finishEvent.Invoke();
  isActive = false;
  deltaTime = 0;
}

void OutlineEventTrigger::Update() {
  if (!isActive) return;
  // The clock runs in curve time: with performanceTime 3 and a last key at 1, a pulse takes about
  // 3 seconds.
  deltaTime += engine::Time::deltaTime() / performanceTime;
  if (engine::SpriteRenderer* sprite = engine::Checked(*this, outlineEffect))
    sprite->color.a = animationCurve.Evaluate(deltaTime);
  if (deltaTime > animationCurveEndTime) {
    // Drops the overshoot, so each repeat begins at exactly 0.
    deltaTime = 0;
    if (oneMore) {
      isActive = false;
      Finish();
    }
  }
}

}  // namespace Tarvessa_Mirelow
