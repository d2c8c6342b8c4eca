/*
 * Either steps the object or corrects its local x in a frame, not both.
 */
#include "gadgets/Gyro_Gauge.h"

#include "gadgets/TiltReading.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kBound = 2;
constexpr float kInside = 1.99f;
}  // namespace

void Gyro_Gauge::Update() {
  dir = tilt::Reading(tilt::Axis::X);
  dir = dir * engine::Time::deltaTime();
  engine::Transform* t = transform();
  float lx = t->localPosition().x;
  // Tested before the step, so a step may overshoot for one frame: a local x of 2.005 is set to
  // 1.99 on the next.
  if (-kBound < lx && lx < kBound) {
    tilt::MoveInOwnAxes(t, dir);
    return;
  }
  engine::Vec3 p = t->localPosition();
  if (p.x < -kBound) t->SetLocalPosition({-kInside, p.y, p.z});
  p = t->localPosition();
  if (p.x > kBound) t->SetLocalPosition({kInside, p.y, p.z});
}

}  // namespace Tarvessa_Mirelow
