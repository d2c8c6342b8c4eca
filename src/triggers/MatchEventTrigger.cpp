/*
 * Turns trigger-volume contacts into match events. The 2D and 3D callbacks all lead to Entered or
 * Left, which drop colliders whose number differs, fire this trigger's own event, and then pass
 * the entry or exit on to the group if one is set.
 */
#include "triggers/MatchEventTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "triggers/MatchObject.h"

namespace Tarvessa_Mirelow {

// An object without a MatchObject never matches, whatever the number, 0 included.
bool IsMatch(const engine::Component* other, int number) {
  const MatchObject* match = other->gameObject()->GetComponent<MatchObject>();
  return match && match->GetMatchNumber() == number;
}

void MatchEventTrigger::OnTriggerEnter2D(engine::Collider2D* other) { Entered(other); }
void MatchEventTrigger::OnTriggerExit2D(engine::Collider2D* other) { Left(other); }
void MatchEventTrigger::OnTriggerEnter(engine::Collider* other) { Entered(other); }
void MatchEventTrigger::OnTriggerExit(engine::Collider* other) { Left(other); }

void MatchEventTrigger::Entered(const engine::Component* other) {
  if (!IsMatch(other, matchNumber)) return;
  Active();
  // Read after Active: its callbacks may have destroyed the group.
  if (MatchGroupEventTrigger* group = matchGroupEventTrigger.Get()) group->Active();
}

void MatchEventTrigger::Left(const engine::Component* other) {
  if (!IsMatch(other, matchNumber)) return;
  Finish();
  // Looked up only after Finish, for the same reason as in Entered.
  if (MatchGroupEventTrigger* group = matchGroupEventTrigger.Get()) group->Finish();
}

}  // namespace Tarvessa_Mirelow
