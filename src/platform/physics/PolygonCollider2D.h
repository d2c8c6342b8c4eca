#pragma once
// A polygon collider: `points` (at least 3, in order, either winding, no edge
// crossing another) moved by `offset`, in the object's axes before scale. A convex
// outline of up to 8 points is one shape; any other is cut into triangles.
#include "platform/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  bool Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const override;
  // The pieces of an outline, as Shapes makes them; the lint checks scene data with it.
  static bool Outline(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale, std::vector<ShapePiece>* out,
                      std::string* error);

  static void Reflect(Reflector<PolygonCollider2D>& r);

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
