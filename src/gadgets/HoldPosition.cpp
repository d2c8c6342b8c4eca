/*
 * Stores the world position in Start and writes the held axes back in Update.
 */
#include "gadgets/HoldPosition.h"

namespace Tarvessa_Mirelow {

void HoldPosition::Start() {
  engine::Vec3 p = transform()->position();
  originX = p.x;
  originY = p.y;
  originZ = p.z;
}

void HoldPosition::Update() {
  engine::Transform* t = transform();
  // Each write reads the position again, so it keeps the axes already restored.
  if (x_Hold) t->SetPosition({originX, t->position().y, t->position().z});
  if (y_Hold) t->SetPosition({t->position().x, originY, t->position().z});
  if (z_Hold) t->SetPosition({t->position().x, t->position().y, originZ});
}

}  // namespace Tarvessa_Mirelow
