#pragma once
// A rectangle collider: `size` (width, height) centred on `offset`, in the
// object's axes before scale. Both sizes must be greater than 0.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  bool Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const override;

  static void Reflect(Reflector<BoxCollider2D>& r);

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
