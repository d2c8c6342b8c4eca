/*
 * Decides which picture a sprite shows, binds its fields to scene keys and vets picture file
 * names. CheckPictureName reports a bad name through the context, using the rules of
 * IsSafePictureName; ApplyPictureName stores the string without testing it again, so it relies on
 * the check having run.
 */
#include "platform/view/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneValue.h"
#include "platform/store/Resources.h"

namespace engine {

Sprite::Kind Sprite::kind() const {
  if (!png.empty()) return Kind::Png;
  if (!svg.empty()) return Kind::Svg;
  if (!glyph.empty()) return Kind::Glyph;
  return Kind::Shape;
}

void Sprite::Reflect(Reflector<Sprite>& r) {
  r.Field("shape", &Sprite::shape);
  r.Field("size", &Sprite::size);
  r.Field("glyph", &Sprite::glyph);
  r.Field("font", &Sprite::font);
  r.Field("png", &Sprite::png);
  r.Field("svg", &Sprite::svg);
  r.Field("corner", &Sprite::corner);
  r.Field("thickness", &Sprite::thickness);
}

bool IsSafePictureName(std::string_view name, std::string_view extension) {
  if (RefuseRelativePath(name)) return false;
  // The name must be longer than its ending, so a bare ".png" is refused.
  if (name.size() <= extension.size() || !name.ends_with(extension)) return false;
  if (name.find(':') != std::string_view::npos) return false;  // no drive letters
  // No empty or "." parts either: one spelling per picture.
  size_t start = 0;
  // For "a//b.png" the second part starts and ends at 2, is empty, and refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == ".") return false;
    start = end + 1;
  }
  return true;
}

void CheckPictureName(const nlohmann::json& v, CheckContext& ctx, std::string_view folder, std::string_view extension) {
  if (!v.is_string()) return ctx.Problem("expected a file name");
  const std::string& s = v.get_ref<const std::string&>();
  // An empty name is accepted: it means no picture, and kind() then moves on to the next choice.
  if (!s.empty() && !IsSafePictureName(s, extension))
    ctx.Problem("\"" + s + "\" is not a picture inside " + std::string(folder) + "/: give a relative name ending in " +
                std::string(extension) + ", without \"..\"");
}

void ApplyPictureName(std::string* name, const nlohmann::json& v) { *name = v.get<std::string>(); }

}  // namespace engine
