#include "triggers/PositionEventTrigger.h"

#include "platform/engine/FieldCheck.h"

#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

engine::Transform* PositionEventTrigger::Target() {
  return engine::Checked(*this, targetTransform);
}

void PositionEventTrigger::Start() {
  run_.animationCurveEndTime = CurveEndTime(animationCurve);
  if (engine::Transform* t = Target()) originPosition = t->position();
  if (startActive) Active();
}

void PositionEventTrigger::Active() {
  activeEvent.Invoke();
  engine::Transform* t = Target();
  if (freezeOriginPosition && t) originPosition = t->position();
  // The marker is read once: later movement of it does not change this run.
  if (engine::Transform* marker = destinationTarget.Get()) {
    prevDestination = marker->position();
  } else if (t) {
    prevDestination = t->position() + destination;
  }
  run_.Begin(false);
}

// Fires finishEvent only; a run in progress goes on.
void PositionEventTrigger::Finish() { finishEvent.Invoke(); }

void PositionEventTrigger::ReverseActive() {
  reverseActive.Invoke();
  prevDestination = originPosition;
  run_.Begin(true);
}

void PositionEventTrigger::ReverseFinish() { reverseFinish.Invoke(); }

void PositionEventTrigger::Update() {
  if (run_.isPerformance) Performance();
}

void PositionEventTrigger::Performance() {
  float f = run_.Advance(animationCurve);
  // Re-based on the current position every frame: f of the remaining way.
  engine::Transform* t = Target();
  if (t) {
    engine::Vec3 p = t->position();
    t->SetPosition(p + (prevDestination - p) * f);
  }
  if (run_.Over() && !loop) {
    if (run_.End()) {
      reverseFinish.Invoke();
    } else {
      Finish();
    }
    return;
  }
  if (loop && t) prevDestination = t->position() + destination;
}

}  // namespace Tarvessa_Mirelow
