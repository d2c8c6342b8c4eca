#pragma once
// A 3D box trigger volume: `size` around `center`, in the object's axes before
// scale, turned with the object.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }

  Volume WorldVolume() const override;

  static void Reflect(Reflector<BoxCollider>& r);

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
