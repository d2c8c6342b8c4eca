/*
 * Implements the rotation and affine transform operations. Quaternions are built from and read
 * back to Euler angles, Compose turns position, rotation and scale into one Affine, and product
 * and inverse then combine or undo such transforms.
 */
#include "platform/engine/Math.h"

#include <numbers>

namespace engine {
namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative such as -1e-9 becomes exactly 360 when 360 is added in float, and the result
  // has to stay below 360.
  if (d >= 360.0f) d = 0;
  return d;
}
}  // namespace

// Gives q * v * inverse(q) for a unit quaternion with two cross products; other lengths would
// distort the vector.
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::FromEuler(Vec3 d) {
  auto axis = [](float deg, int which) {
    float h = deg * kDeg * 0.5f, s = std::sin(h), c = std::cos(h);
    Quat q{0, 0, 0, c};
    (which == 0 ? q.x : which == 1 ? q.y : q.z) = s;
    return q;
  };
  return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2);
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler (y * x * z): read the angles off the rotation matrix.
  float sx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin returns NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // With x at about 90 degrees up or down, y and z turn about the same line and cannot be told
    // apart, so y takes the whole turn and z is 0.
    ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    az = 0;
  }
  return {Wrap360(ax / kDeg), Wrap360(ay / kDeg), Wrap360(az / kDeg)};
}

Affine Affine::Compose(Vec3 p, Quat q, Vec3 s) {
  Affine a;
  // Each column is where a scaled axis lands, so scale acts before rotation.
  Vec3 cx = q.Rotate({s.x, 0, 0}), cy = q.Rotate({0, s.y, 0}), cz = q.Rotate({0, 0, s.z});
  a.m[0] = cx.x; a.m[1] = cx.y; a.m[2] = cx.z;
  a.m[3] = cy.x; a.m[4] = cy.y; a.m[5] = cy.z;
  a.m[6] = cz.x; a.m[7] = cz.y; a.m[8] = cz.z;
  a.t = p;
  return a;
}

// The product applies b first, then a: its Point(p) equals a.Point(b.Point(p)), up to rounding.
Affine operator*(const Affine& a, const Affine& b) {
  Affine r;
  for (int c = 0; c < 3; ++c) {
    Vec3 col = a.Vector({b.m[c * 3], b.m[c * 3 + 1], b.m[c * 3 + 2]});
    r.m[c * 3] = col.x; r.m[c * 3 + 1] = col.y; r.m[c * 3 + 2] = col.z;
  }
  r.t = a.Point(b.t);
  return r;
}

Affine Affine::Inverse() const {
  const float* a = m;
  // Cofactors of the column-major 3x3 matrix.
  float c00 = a[4] * a[8] - a[7] * a[5], c01 = a[7] * a[2] - a[1] * a[8], c02 = a[1] * a[5] - a[4] * a[2];
  float det = a[0] * c00 + a[3] * c01 + a[6] * c02;
  Affine r;
  // The determinant shrinks with the cube of a uniform scale: 1e-7 gives about 1e-21 and already
  // counts as collapsed.
  if (std::fabs(det) < 1e-20f) {
    // A collapsed scale has no inverse: give zero so callers get a finite, if degenerate, answer.
    for (float& v : r.m) v = 0;
    r.t = {};
    return r;
  }
  float inv = 1.0f / det;
  r.m[0] = c00 * inv;
  r.m[1] = c01 * inv;
  r.m[2] = c02 * inv;
  r.m[3] = (a[6] * a[5] - a[3] * a[8]) * inv;
  r.m[4] = (a[0] * a[8] - a[6] * a[2]) * inv;
  r.m[5] = (a[3] * a[2] - a[0] * a[5]) * inv;
  r.m[6] = (a[3] * a[7] - a[6] * a[4]) * inv;
  r.m[7] = (a[6] * a[1] - a[0] * a[7]) * inv;
  r.m[8] = (a[0] * a[4] - a[3] * a[1]) * inv;
  // Needs the finished r.m: undoing p = M * x + t gives x = inverse(M) * p - inverse(M) * t.
  r.t = -r.Vector(t);
  return r;
}

}  // namespace engine
