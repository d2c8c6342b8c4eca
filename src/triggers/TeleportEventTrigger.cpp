#include "triggers/TeleportEventTrigger.h"

#include "platform/physics/Collider2D.h"
#include "triggers/TeleportObject.h"

namespace Tarvessa_Mirelow {

void TeleportEventTrigger::Active() { activeEvent.Invoke(); }

void TeleportEventTrigger::Finish() { finishEvent.Invoke(); }

void TeleportEventTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::Ref<TeleportObject> object = other->gameObject()->GetComponent<TeleportObject>();
  if (!object) return;
  Active();
  // The marker is read now, after activeEvent: where it is at this moment.
  engine::Transform* marker = targetTransform.Get();
  engine::Vec3 destination = marker ? marker->position() : targetPosition;
  // activeEvent's callbacks may have destroyed the object; then nothing moves.
  if (TeleportObject* o = object.Get()) o->SetTransform(destination);
  Finish();
}

}  // namespace Tarvessa_Mirelow
