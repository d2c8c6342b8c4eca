/*
 * Turns touch areas into draw commands appended to the caller's list; nothing is rendered here.
 * Build walks the areas from last to first, makes each outline edge a thin turned sprite, then
 * adds a dark plate with the name on top of it. The order of appending is the order of layering.
 */
#include "platform/sdl/HitOverlay.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {
engine::Color ColourOf(host::HitArea::Kind kind) {
  switch (kind) {
    case host::HitArea::Kind::Collider: return {0.2f, 0.55f, 1.0f, 0.95f};
    case host::HitArea::Kind::Trigger: return {0.2f, 0.85f, 0.35f, 0.95f};
    case host::HitArea::Kind::Volume: return {0.7f, 0.4f, 1.0f, 0.95f};
    case host::HitArea::Kind::Ui: return {1.0f, 0.6f, 0.15f, 0.95f};
  }
  return {1, 1, 1, 1};
}

engine::DrawCommand Base(engine::DrawCommand::Kind kind, engine::Color color, int w, int h) {
  engine::DrawCommand d;
  d.kind = kind;
  d.clip = {0, 0, float(w), float(h)};
  d.color = color;
  d.alignment = engine::Text::Alignment::UpperLeft;
  return d;
}

// A line from a to b, `thick` pixels wide: a rectangle turned onto it.
engine::DrawCommand Line(engine::Vec2 a, engine::Vec2 b, float thick, engine::Color color, int w, int h) {
  engine::DrawCommand d = Base(engine::DrawCommand::Kind::Sprite, color, w, h);
  float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
  // A zero-length edge gets the direction (1, 0), which avoids dividing by zero.
  float cs = length > 0 ? dx / length : 1, sn = length > 0 ? dy / length : 0;
  d.local = {-length / 2, -thick / 2, length, thick};
  // The local rectangle is centred on the origin, so it turns about its middle and then moves to
  // the midpoint. From (0, 0) to (30, 40) the length is 50, the direction (0.6, 0.8) and the
  // centre (15, 20).
  d.toScreen = {cs, sn, -sn, cs, (a.x + b.x) / 2, (a.y + b.y) / 2};
  return d;
}
}  // namespace

void HitOverlay::Build(const std::vector<host::HitArea>& areas, const std::string& under, engine::Vec2 pointer, int w,
                       int h, std::vector<engine::DrawCommand>& out) const {
  if (!on_) return;
  float thick = std::max(2.0f, h / 400.0f);
  // Back to front, so the front-most (the UI's first) lies on top.
  for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
    const auto& outline = it->outline;
    // The modulo closes the outline from its last point to its first; an outline of a single point
    // draws nothing.
    for (size_t i = 0; i < outline.size() && outline.size() > 1; ++i)
      out.push_back(Line(outline[i], outline[(i + 1) % outline.size()], thick, ColourOf(it->kind), w, h));
  }
  if (under.empty()) return;
  // The name above and right of the pointer, kept inside the frame.
  float px = std::max(12.0f, h / 55.0f), width = std::min(float(w) - 8, px * 0.6f * float(under.size()) + 12);
  // Capping the width at w - 8 keeps the upper bound for x from falling below 4, as std::clamp
  // requires. In an 800 x 600 frame a 20-character name is 156 wide, so x stops at 640.
  float x = std::clamp(pointer.x + 12, 4.0f, float(w) - width - 4), y = std::clamp(pointer.y + 12, 4.0f, float(h) - px - 12);
  engine::DrawCommand back = Base(engine::DrawCommand::Kind::Sprite, {0, 0, 0, 0.75f}, w, h);
  back.local = {x, y, width, px + 8};
  out.push_back(back);
  engine::DrawCommand text = Base(engine::DrawCommand::Kind::Text, {1, 1, 1, 1}, w, h);
  text.local = {x + 6, y + 4, width - 6, px};
  text.text = under;
  text.fontPixels = px;
  out.push_back(std::move(text));
}

}  // namespace sdl
