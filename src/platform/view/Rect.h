#pragma once
// A rectangle: its lower-left corner (x, y) and a size, y up. Used as a camera's
// normalised viewport (fractions of the screen) and as pixel rectangles (screen
// pixels, origin at the bottom left). Scene data: [x, y, width, height].
#include "platform/engine/Math.h"
#include "platform/engine/Reflect.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Inside or on the edge.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

template <>
struct CodecFor<Rect> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};

}  // namespace engine
