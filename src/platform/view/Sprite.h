#pragma once
// What a sprite looks like, as data: a simple shape, a glyph of a font, a drawing
// from assets/art/ (SVG), or a PNG picture from assets/sprites/. The window layer
// turns it into pixels; the engine only carries the description.
//
// Scene data (as a record, or flat on a SpriteRenderer / Image):
//   {"shape": "circle", "size": [1, 1]}
//   {"svg": "apple-red.svg", "size": [1, 1]}
//   {"glyph": "★", "size": [1, 1], "font": "emoji.ttf"}
//   {"png": "door.png", "size": [2, 3]}
// A png, svg or glyph, when given, is drawn instead of the shape (in that order).
// A drawing keeps its own proportions, centred in its box, as a glyph does; a PNG
// fills its box.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Reflect.h"

namespace engine {

// A picture name's codec, shared by the kinds: Check reports a name that is not a
// string or not safe inside `folder`; Apply stores it.
void CheckPictureName(const nlohmann::json& v, CheckContext& ctx, std::string_view folder, std::string_view extension);
void ApplyPictureName(std::string* name, const nlohmann::json& v);

// Where a kind of picture file lives under the assets folder, and its ending.
struct PngFiles {
  static constexpr std::string_view folder = "sprites", extension = ".png";
};
struct SvgFiles {
  static constexpr std::string_view folder = "art", extension = ".svg";
};

// A picture file name inside ASSETS/FOLDER/ (sub-folders allowed). Scene data is
// checked when read: relative, no "." or ".." part, no backslash, right ending.
template <class Files>
struct PictureName {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const PictureName&, const PictureName&) = default;
};
using PngName = PictureName<PngFiles>;
using SvgName = PictureName<SvgFiles>;

template <class Files>
struct CodecFor<PictureName<Files>> : Codec {
  static const Codec& Get() {
    static const CodecFor c;
    return c;
  }
  void Check(const nlohmann::json& v, CheckContext& ctx) const override { CheckPictureName(v, ctx, Files::folder, Files::extension); }
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override {
    ApplyPictureName(&static_cast<PictureName<Files>*>(f)->name, v);
  }
};

struct Sprite {
  enum class Shape { Rect, RoundRect, Circle, Triangle, Line, None };
  friend std::array<const char*, 6> EnumNames(Shape) {
    return {"rect", "roundrect", "circle", "triangle", "line", "none"};
  }
  // What actually gets drawn, after the png / svg / glyph overrides.
  enum class Kind { Shape, Glyph, Png, Svg };

  Shape shape = Shape::Rect;
  // Width and height in world units (SpriteRenderer); an Image fills its rectangle
  // and ignores it.
  Vec2 size{1, 1};
  std::string glyph;  // UTF-8 text of the picture
  std::string font;   // font file in assets/fonts/; empty: the default font
  PngName png;        // file in assets/sprites/
  SvgName svg;        // file in assets/art/
  float corner = 0.2f;     // roundrect: corner radius as a fraction of the shorter side
  float thickness = 0.1f;  // line: thickness as a fraction of the height (a line runs along x)

  Kind kind() const;
  // Whether anything would be drawn (shape "none" with no picture draws nothing).
  bool visible() const { return kind() != Kind::Shape || shape != Shape::None; }
  friend bool operator==(const Sprite&, const Sprite&) = default;

  static void Reflect(Reflector<Sprite>& r);
};

// True for a name that stays inside its picture folder: relative, no "." or ".."
// part, no empty part, no backslash, colon or NUL, ends in `extension`.
bool IsSafePictureName(std::string_view name, std::string_view extension);
inline bool IsSafeSpriteName(std::string_view name) { return IsSafePictureName(name, PngFiles::extension); }
inline bool IsSafeArtName(std::string_view name) { return IsSafePictureName(name, SvgFiles::extension); }

}  // namespace engine
