#pragma once
// What the tilt gadgets share: one axis of the accelerometer, clamped to -1..1,
// and a move along the object's own (turned) axes in world units.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow::tilt {

enum class Axis { X, Y, Z };

// A vector holding only `axis` of the accelerometer reading, scaled to length 1
// when longer (so that axis is clamped to -1..1).
engine::Vec3 Reading(Axis axis);
// Moves `t` by `step` expressed in its own axes.
void MoveInOwnAxes(engine::Transform* t, engine::Vec3 step);

}  // namespace Tarvessa_Mirelow::tilt
