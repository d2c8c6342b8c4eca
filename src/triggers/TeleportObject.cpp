#include "triggers/TeleportObject.h"

namespace Tarvessa_Mirelow {

void TeleportObject::SetTransform(engine::Vec3 value) {
  engine::Transform* t = targetTransform.Get();
  if (missing_.Check(t != nullptr, this, "targetTransform")) t->SetPosition(value);
}

}  // namespace Tarvessa_Mirelow
