/*
 * Turns an outline of points into pieces Box2D accepts. Shapes hands the stored points to the
 * static Outline, which keeps no state, so an outline can be checked without a collider. Outline
 * applies offset and scale, makes the winding counter-clockwise, then either keeps the outline
 * whole or clips it into triangles. The helpers rely on that winding: a positive turn means a
 * convex corner.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kMaxConvexPoints = 8;  // Box2D's polygon limit
constexpr float kFlat = 1e-9f;

// Twice the signed area of triangle abc: positive when a, b, c turn left, near 0 when they lie on
// a line. (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

float Area2(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - u.y * v.x;
  }
  return a;
}

// Needs counter-clockwise points. Straight corners pass, since only a clear right turn fails.
bool Convex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -kFlat) return false;
  return true;
}

// Points on an edge count as inside, so an ear touching another corner is not cut.
bool Inside(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; false when it is not simple.
bool Triangulate(std::vector<Vec2> p, std::vector<ShapePiece>* out) {
  // Each pass removes one point or gives up, so the loop ends; n points give at most n - 2
  // triangles.
  while (p.size() > 3) {
    bool cut = false;
    for (size_t i = 0; i < p.size() && !cut; ++i) {
      size_t a = (i + p.size() - 1) % p.size(), c = (i + 1) % p.size();
      float turn = Cross(p[a], p[i], p[c]);
      if (std::fabs(turn) <= kFlat) {  // a point on a straight edge adds nothing
        p.erase(p.begin() + long(i));
        cut = true;
        break;
      }
      if (turn < 0) continue;
      bool empty = true;
      for (size_t k = 0; k < p.size() && empty; ++k)
        if (k != a && k != i && k != c && Inside(p[k], p[a], p[i], p[c])) empty = false;
      if (!empty) continue;
      ShapePiece t;
      t.points = {p[a], p[i], p[c]};
      out->push_back(std::move(t));
      p.erase(p.begin() + long(i));
      cut = true;
    }
    if (!cut) return false;
  }
  // What remains after dropping straight points may be flat; it then yields no piece, which is not
  // an error.
  if (Cross(p[0], p[1], p[2]) > kFlat) {
    ShapePiece t;
    t.points = p;
    out->push_back(std::move(t));
  }
  return true;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

bool PolygonCollider2D::Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const {
  return Outline(points_, offset(), scale, out, error);
}

bool PolygonCollider2D::Outline(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale,
                                std::vector<ShapePiece>* out, std::string* error) {
  if (points.size() < 3) {
    *error = "points: need at least 3, got " + std::to_string(points.size());
    return false;
  }
  std::vector<Vec2> p;
  for (Vec2 q : points) p.push_back({(q.x + offset.x) * scale.x, (q.y + offset.y) * scale.y});
  // Measured after scaling because a negative scale on one axis flips the winding. (0,0), (0,1),
  // (1,0) gives -1 and is reversed below.
  float area = Area2(p);
  if (std::fabs(area) <= kFlat) {
    *error = "points: the outline encloses no area";
    return false;
  }
  if (area < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= kMaxConvexPoints && Convex(p)) {
    ShapePiece piece;
    piece.points = std::move(p);
    out->push_back(std::move(piece));
    return true;
  }
  if (!Triangulate(std::move(p), out)) {
    // Triangles cut before the failure are already in the output; a refused outline must leave
    // none.
    out->clear();
    *error = "points: the outline crosses itself";
    return false;
  }
  return true;
}

void PolygonCollider2D::Reflect(Reflector<PolygonCollider2D>& r) {
  r.Base<Collider2D>();
  r.Field("points", &PolygonCollider2D::points_);
}

}  // namespace engine
