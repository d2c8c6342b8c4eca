#pragma once
// What a sprite looks like, as data: a simple shape, a glyph of a font (emoji-like
// pictures), or a PNG picture from assets/sprites/. The window layer turns it into
// pixels; the engine only carries the description.
//
// Scene data (as a record, or flat on a SpriteRenderer / Image):
//   {"shape": "circle", "size": [1, 1]}
//   {"glyph": "🍎", "size": [1, 1], "font": "emoji.ttf"}
//   {"png": "door.png", "size": [2, 3]}
// A glyph or png, when given, is drawn instead of the shape.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Reflect.h"

namespace engine {

// A picture file name inside assets/sprites/ (sub-folders allowed). Scene data is
// checked when read: relative, no "." or ".." part, no backslash, ends in ".png".
struct PngName {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const PngName&, const PngName&) = default;
};

template <>
struct CodecFor<PngName> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};

struct Sprite {
  enum class Shape { Rect, RoundRect, Circle, Triangle, Line, None };
  friend std::array<const char*, 6> EnumNames(Shape) {
    return {"rect", "roundrect", "circle", "triangle", "line", "none"};
  }
  // What actually gets drawn, after the glyph / png overrides.
  enum class Kind { Shape, Glyph, Png };

  Shape shape = Shape::Rect;
  // Width and height in world units (SpriteRenderer); an Image fills its rectangle
  // and ignores it.
  Vec2 size{1, 1};
  std::string glyph;  // UTF-8 text of the picture
  std::string font;   // font file in assets/fonts/; empty: the default font
  PngName png;        // file in assets/sprites/
  float corner = 0.2f;     // roundrect: corner radius as a fraction of the shorter side
  float thickness = 0.1f;  // line: thickness as a fraction of the height (a line runs along x)

  Kind kind() const;
  // Whether anything would be drawn (shape "none" with no glyph or png draws nothing).
  bool visible() const { return kind() != Kind::Shape || shape != Shape::None; }
  friend bool operator==(const Sprite&, const Sprite&) = default;

  static void Reflect(Reflector<Sprite>& r);
};

// True for a name that stays inside assets/sprites/: relative, no "." or ".."
// part, no empty part, no backslash, colon or NUL, ends in ".png".
bool IsSafeSpriteName(std::string_view name);

}  // namespace engine
