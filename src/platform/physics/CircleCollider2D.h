#pragma once
// A circle collider: `radius` around `offset`. The radius scales with the larger
// of the object's x and y scale, so a circle stays a circle. Radius must be > 0.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  bool Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const override;

  static void Reflect(Reflector<CircleCollider2D>& r);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
