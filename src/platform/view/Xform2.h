#pragma once
// A 2D affine map, as the draw list carries it:
//   out.x = a * in.x + c * in.y + tx,   out.y = b * in.x + d * in.y + ty
#include "platform/engine/Math.h"

namespace engine {

struct Xform2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The inverse map; a map that squashes to a line or point inverts to all zeros.
  Xform2 Inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // First `inner`, then this.
  friend Xform2 operator*(const Xform2& o, const Xform2& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b, o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
  }
  // The x-y part of a 3D affine transform (z dropped).
  static Xform2 FromAffine(const Affine& m) { return {m.m[0], m.m[1], m.m[3], m.m[4], m.t.x, m.t.y}; }
  friend bool operator==(const Xform2&, const Xform2&) = default;
};

}  // namespace engine
