/*
 * Gives the gadgets a one-axis vector to compare with a limit or scale into a step.
 */
#include "gadgets/TiltReading.h"

#include "platform/input/Input.h"

namespace Tarvessa_Mirelow::tilt {

engine::Vec3 Reading(Axis axis) {
  engine::Vec3 a = engine::Input::acceleration();
  engine::Vec3 dir;
  if (axis == Axis::X) dir.x = a.x;
  if (axis == Axis::Y) dir.y = a.y;
  if (axis == Axis::Z) dir.z = a.z;
  float length = dir.Length();
  // With one axis filled, the length is its absolute value: 1.5 becomes 1, -0.4 stays.
  return length > 1 ? dir / length : dir;
}

void MoveInOwnAxes(engine::Transform* t, engine::Vec3 step) {
  // Only the rotation is applied, so the object's scale does not change the step.
  t->SetPosition(t->position() + t->rotation().Rotate(step));
}

}  // namespace Tarvessa_Mirelow::tilt
