/*
 * Moves the chosen transform to a given world position, if Checked yields one.
 */
#include "triggers/TeleportObject.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void TeleportObject::SetTransform(engine::Vec3 value) {
  if (engine::Transform* t = engine::Checked(*this, targetTransform)) t->SetPosition(value);
}

}  // namespace Tarvessa_Mirelow
