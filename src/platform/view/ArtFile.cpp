/*
 * Judges SVG drawings by scanning their text tag by tag, without building an XML tree. ReadArtFile
 * looks at the file's kind and size, reads it and hands the text to ArtTextProblem, which uses the
 * small tag helpers to look at names and attributes. CheckArtFiles walks the JSON of scene
 * components and sends each string with the drawing extension through that same reading. A reason
 * travels back as text, with an empty string meaning no problem, and nothing is kept between
 * calls.
 */
#include "platform/view/ArtFile.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneData.h"
#include "platform/store/JsonCheck.h"
#include "platform/view/Sprite.h"

namespace engine {
namespace {

// Elements the rasteriser skips or that reach outside the file.
constexpr std::array<std::string_view, 15> kRefused = {
    "text", "tspan", "textPath", "font", "image", "style", "script", "filter",
    "mask", "clipPath", "use", "pattern", "symbol", "marker", "foreignObject"};

bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

// The element name starting at `at` (just after '<').
std::string_view NameAt(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && NameChar(text[end])) ++end;
  return text.substr(at, end - at);
}

// Whether the attribute `name` (as ` name=`) appears in the tag text.
size_t Attribute(std::string_view tag, std::string_view name) {
  // Gives the index just past '=', or npos. The search goes on after a hit inside a longer word:
  // for "width" in `stroke-width="2" width="9"` the first hit follows '-', so the second one
  // counts.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool before = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t after = at + name.size();
    while (after < tag.size() && tag[after] == ' ') ++after;
    if (before && after < tag.size() && tag[after] == '=') return after + 1;
  }
  return std::string_view::npos;
}

// The quoted value of the attribute starting at `at` (just after '=').
std::string_view Value(std::string_view tag, size_t at) {
  while (at < tag.size() && tag[at] == ' ') ++at;
  // An npos from Attribute lands here too and gives an empty value, so callers may pass its result
  // on unchecked.
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return {};
  size_t end = tag.find(tag[at], at + 1);
  return end == std::string_view::npos ? std::string_view{} : tag.substr(at + 1, end - at - 1);
}

// Why the root's size is not a positive area: the viewBox's four numbers, and
// width and height when given. (The rasteriser cannot draw an empty picture, and
// SDL_image leaks the parsed drawing when it refuses one.)
std::string SizeProblem(std::string_view tag) {
  std::string box(Value(tag, Attribute(tag, "viewBox")));
  // sscanf skips white space but not commas, so "0,0,64,32" is first turned into "0 0 64 32".
  for (char& c : box)
    if (c == ',') c = ' ';
  float x = 0, y = 0, w = 0, h = 0;
  char rest = 0;
  // The trailing %c catches leftovers: "0 0 64 32 5" converts five items and "0 0 64" three, and
  // both are refused.
  if (std::sscanf(box.c_str(), "%f %f %f %f %c", &x, &y, &w, &h, &rest) != 4)
    return "the viewBox \"" + box + "\" is not four numbers";
  // Written as a negated test so that a NaN, which %f can read, fails it as well.
  if (!(w > 0 && h > 0 && w < 1e6f && h < 1e6f)) return "the viewBox \"" + box + "\" has no area";
  for (std::string_view side : {std::string_view("width"), std::string_view("height")}) {
    size_t at = Attribute(tag, side);
    if (at == std::string_view::npos) continue;
    std::string value(Value(tag, at));
    float v = 0;
    // Only the leading number is read, so a unit after it, as in "64px", does not matter.
    if (std::sscanf(value.c_str(), "%f", &v) != 1 || !(v > 0 && v < 1e6f))
      return "the <svg> " + std::string(side) + " \"" + value + "\" is not a positive size";
  }
  return "";
}

}  // namespace

std::string ArtTextProblem(std::string_view text) {
  bool root = false;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    // A comment is skipped as a whole, because a '<' or '>' inside it would otherwise be taken for
    // a tag.
    if (text.substr(at, 4) == "<!--") {
      size_t end = text.find("-->", at + 4);
      if (end == std::string_view::npos) return "a comment is not closed";
      at = end + 3;
      continue;
    }
    size_t close = text.find('>', at);
    if (close == std::string_view::npos) return "a tag is not closed";
    // The piece keeps its '<' but not its '>', which is why the element name starts at index 1.
    std::string_view tag = text.substr(at, close - at);
    at = close + 1;
    if (tag.starts_with("<?") || tag.starts_with("</")) continue;
    // Comments were handled above, so this refuses every other "<!" form, CDATA sections included.
    // The message quotes at most 20 characters.
    if (tag.starts_with("<!")) return "a document type or entity declaration (\"" + std::string(tag.substr(0, 20)) + "\")";
    std::string_view name = NameAt(tag, 1);
    // These checks run once, on the first element; a later nested <svg> needs no viewBox.
    if (!root) {
      if (name != "svg") return "the first element is <" + std::string(name) + ">, not <svg>";
      if (Attribute(tag, "viewBox") == std::string_view::npos) return "the <svg> element has no viewBox";
      if (std::string size = SizeProblem(tag); !size.empty()) return size;
      root = true;
    }
    for (std::string_view refused : kRefused)
      if (name == refused) return "<" + std::string(name) + "> is not drawn by the game's rasteriser";
    if (Attribute(tag, "class") != std::string_view::npos) return "class names in <" + std::string(name) + "> are not drawn (give colours as attributes)";
    // Both spellings are looked up because Attribute wants white space before the name, so "href"
    // does not match inside "xlink:href".
    for (std::string_view link : {std::string_view("href"), std::string_view("xlink:href")}) {
      size_t value = Attribute(tag, link);
      if (value == std::string_view::npos) continue;
      // `value` is the index of the opening quote, so the link's first character is one further
      // on.
      if (value + 1 >= tag.size() || tag[value + 1] != '#')
        return "<" + std::string(name) + "> links outside the file (only \"#id\" links are allowed)";
    }
  }
  if (!root) return "no <svg> element";
  return "";
}

std::string ReadArtFile(const std::string& path, std::string* text) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? "no such file" : std::string("cannot be looked at (") + std::strerror(errno) + ")";
  // Tested before opening, so a folder or a pipe is never read from.
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (static_cast<unsigned long long>(st.st_size) > kMaxArtBytes)
    return std::to_string(st.st_size) + " bytes is over the limit of " + std::to_string(kMaxArtBytes);
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return "cannot be read";
  *text = s.str();
  // Measured again because the file may have grown since stat. `*text` is already filled here even
  // when a problem is returned, so callers must go by the result.
  if (text->size() > kMaxArtBytes) return "over the limit of " + std::to_string(kMaxArtBytes) + " bytes";
  return ArtTextProblem(*text);
}

namespace {
// Recurses through objects and arrays, adding one step to `pointer` at each level, so that a
// problem line leads to the exact string.
void CheckArtValues(const nlohmann::json& v, const std::string& pointer, const SceneData& data,
                    const std::string& assetsRoot, std::vector<std::string>& out) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) CheckArtValues(it.value(), pointer + PointerStep(it.key()), data, assetsRoot, out);
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i) CheckArtValues(v[i], pointer + PointerStep(i), data, assetsRoot, out);
  } else if (v.is_string()) {
    const std::string& name = v.get_ref<const std::string&>();
    if (!name.ends_with(SvgFiles::extension)) return;
    // The name is judged first, so one that is refused never becomes a path. The text read is
    // dropped; only the reason matters here.
    std::string text, problem = IsSafeArtName(name) ? ReadArtFile(assetsRoot + "/art/" + name, &text)
                                                    : "not a drawing name inside art/";
    if (!problem.empty()) out.push_back(ProblemLine(data.label, pointer, "art \"" + name + "\": " + problem));
  }
}
}  // namespace

void CheckArtFiles(const SceneData& data, const std::string& assetsRoot, std::vector<std::string>& out) {
  for (const ObjectData& o : data.objects)
    for (const ComponentData& c : o.components)
      if (c.node) CheckArtValues(*c.node, c.pointer, data, assetsRoot, out);
}

}  // namespace engine
