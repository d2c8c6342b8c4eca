#pragma once
// A 3D sphere trigger volume: `radius` around `center`; the radius scales with the
// largest axis of the object's world scale.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  Volume WorldVolume() const override;

  static void Reflect(Reflector<SphereCollider>& r);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
