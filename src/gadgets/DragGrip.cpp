/*
 * Converts between pointer and world positions for dragging. Grip stores a depth and an offset
 * once, and Follow reuses them on each move, so the caller must keep both values between the
 * calls.
 */
#include "gadgets/DragGrip.h"

#include "platform/input/Input.h"
#include "platform/view/Camera.h"

namespace Tarvessa_Mirelow::drag {
using engine::Vec3;

bool PointerWorld(float depth, Vec3* out) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  Vec3 pointer = engine::Input::mousePosition();
  *out = cam->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  return true;
}

bool Grip(engine::Transform* t, Vec3& screenSpace, Vec3& offset) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  screenSpace = cam->WorldToScreenPoint(t->position());
  Vec3 p;
  PointerWorld(screenSpace.z, &p);
  // With the object at x 5 and the pointer at 4.5 the offset is 0.5; when the pointer reaches 7,
  // Follow puts the object at 7.5 and it does not jump to the pointer.
  offset = t->position() - p;
  return true;
}

bool Follow(engine::Transform* t, Vec3 screenSpace, Vec3 offset) {
  Vec3 p;
  if (!PointerWorld(screenSpace.z, &p)) return false;
  t->SetPosition(p + offset);
  return true;
}

bool PlaceUnderPointer(engine::Transform* t) {
  Vec3 p;
  if (!PointerWorld(0, &p)) return false;
  t->SetPosition({p.x, p.y, 0});
  return true;
}

}  // namespace Tarvessa_Mirelow::drag
