/*
 * Supplies a circle as one piece, and has the fixture rebuilt when code sets the radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

bool CircleCollider2D::Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const {
  // Negated so that a NaN radius is refused too.
  if (!(radius_ > 0)) {
    *error = "radius must be greater than 0, got " + std::to_string(radius_);
    return false;
  }
  ShapePiece circle;
  circle.circle = true;
  circle.center = {offset().x * scale.x, offset().y * scale.y};
  // Scale (-2, 1) with radius 0.5 gives max(2, 1) * 0.5 = 1; a mirrored scale cannot make the
  // radius negative.
  circle.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  out->push_back(std::move(circle));
  return true;
}

void CircleCollider2D::Reflect(Reflector<CircleCollider2D>& r) {
  r.Base<Collider2D>();
  r.Field("radius", &CircleCollider2D::radius_);
}

}  // namespace engine
