/*
 * Supplies a rectangle as one convex piece of four corners, and has the fixtures rebuilt when code
 * sets the size.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

bool BoxCollider2D::Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const {
  // The negated test also refuses NaN, which a plain <= 0 would let through.
  if (!(size_.x > 0 && size_.y > 0)) {
    *error = "size must be greater than 0, got [" + std::to_string(size_.x) + ", " + std::to_string(size_.y) + "]";
    return false;
  }
  // A mirrored scale must not give negative half sizes, which could reverse the corner order; the
  // offset keeps the sign and flips.
  float hx = size_.x * std::fabs(scale.x) / 2, hy = size_.y * std::fabs(scale.y) / 2;
  Vec2 c{offset().x * scale.x, offset().y * scale.y};
  ShapePiece box;
  box.points = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
  out->push_back(std::move(box));
  return true;
}

void BoxCollider2D::Reflect(Reflector<BoxCollider2D>& r) {
  r.Base<Collider2D>();
  r.Field("size", &BoxCollider2D::size_);
}

}  // namespace engine
