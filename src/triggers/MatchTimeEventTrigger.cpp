#include "triggers/MatchTimeEventTrigger.h"

#include "platform/physics/Collider2D.h"
#include "triggers/MatchEventTrigger.h"

namespace Tarvessa_Mirelow {

void MatchTimeEventTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (IsMatch(other, matchNumber)) Active();
}

void MatchTimeEventTrigger::OnTriggerExit2D(engine::Collider2D* other) {
  if (IsMatch(other, matchNumber)) Finish();
}

void MatchTimeEventTrigger::Active() {
  // Reset before firing: a callback sees the timing already restarted.
  deltaTime = 0;
  isActive = true;
  activeEvent.Invoke();
}

void MatchTimeEventTrigger::Finish() {
  isActive = false;
  finishEvent.Invoke();
}

void MatchTimeEventTrigger::Update() {
  if (!isActive) return;
  deltaTime += engine::Time::deltaTime();
  if (deltaTime > time) {
    // deltaTime keeps its value until the next Active.
    isActive = false;
    completeEvent.Invoke();
  }
}

}  // namespace Tarvessa_Mirelow
