/*
 * Drives a text's alpha from a repeating curve between Active and Finish, which leaves the alpha
 * at its last value.
 */
#include "triggers/TextOutlineEventTrigger.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

void TextOutlineEventTrigger::Start() {
  animationCurveEndTime = CurveEndTime(animationCurve);
  if (startActive) Active();
}

void TextOutlineEventTrigger::Active() {
  activeEvent.Invoke();
  deltaTime = 0;
  isActive = true;
}

void TextOutlineEventTrigger::Finish() {
  finishEvent.Invoke();
  isActive = false;
  deltaTime = 0;
}

void TextOutlineEventTrigger::Update() {
  if (!isActive) return;
  deltaTime += engine::Time::deltaTime() / performanceTime;
  if (engine::Text* text = engine::Checked(*this, outlineEffect)) text->color.a = animationCurve.Evaluate(deltaTime);
  // The overshoot is dropped: with an end time of 1, reaching 1.02 restarts at 0, not 0.02.
  if (deltaTime > animationCurveEndTime) deltaTime = 0;  // always repeats
}

}  // namespace Tarvessa_Mirelow
