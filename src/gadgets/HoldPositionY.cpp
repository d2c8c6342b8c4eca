/*
 * Limits the world height against the one stored in Start.
 */
#include "gadgets/HoldPositionY.h"

namespace Tarvessa_Mirelow {

void HoldPositionY::Start() { originY = transform()->position().y; }

void HoldPositionY::Update() {
  engine::Transform* t = transform();
  engine::Vec3 p = t->position();
  if (y_DownFreeze && p.y > originY) t->SetPosition({p.x, originY, p.z});
  // Read again after the possible write; with both flags on, any other height returns to the
  // start.
  p = t->position();
  if (y_UpFreeze && p.y < originY) t->SetPosition({p.x, originY, p.z});
}

}  // namespace Tarvessa_Mirelow
