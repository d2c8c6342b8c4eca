/*
 * Turns single-finger presses and releases into calls on the TouchPoint whose collider lies under
 * the pointer.
 */
#include "gadgets/CameraRaycast.h"

#include "gadgets/DragGrip.h"
#include "gadgets/TouchPoint.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace Tarvessa_Mirelow {

TouchPoint* CameraRaycast::Under() const {
  engine::Vec3 p;
  engine::World* world = gameObject()->scene()->world();
  if (!world || !drag::PointerWorld(0, &p)) return nullptr;
  engine::Collider2D* hit = engine::ColliderAt(*world, {p.x, p.y});
  // Only the collider's own object is searched; a TouchPoint on its parent is not found.
  return hit ? hit->gameObject()->GetComponent<TouchPoint>() : nullptr;
}

void CameraRaycast::Update() {
  using engine::Input;
  if (Input::touchCount() != 1) return;
  if (Input::GetMouseButtonDown(0))
    if (TouchPoint* point = Under()) point->Touch();
  // Looks again instead of reusing the press's result, since Touch may have changed what lies
  // there.
  if (Input::GetMouseButtonUp(0))
    if (TouchPoint* point = Under()) point->TouchFinish();
}

}  // namespace Tarvessa_Mirelow
