/*
 * Turns the collider's local centre and radius into a world-space sphere and the box around it,
 * which the trigger sweep compares.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Volume SphereCollider::WorldVolume() const {
  Vec3 s = transform()->lossyScale();
  Volume v;
  v.sphere = true;
  v.center = transform()->TransformPoint(center());
  // Scale (1, -3, 2) turns radius 0.5 into 1.5.
  v.radius = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  Vec3 reach{v.radius, v.radius, v.radius};
  v.min = v.center - reach;
  v.max = v.center + reach;
  return v;
}

void SphereCollider::Reflect(Reflector<SphereCollider>& r) {
  r.Base<Collider>();
  r.Field("radius", &SphereCollider::radius_);
}

}  // namespace engine
