#include "platform/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/sdl/TextRuns.h"
#include "platform/store/Log.h"
#include "platform/store/Resources.h"

namespace sdl {
namespace fs = std::filesystem;

namespace {
constexpr int kEmojiSize = 109;  // the colour emoji font's only bitmap size
constexpr int kKeepFrames = 90;
// Texts at least this many pixels high are slow to render: while their size
// changes from frame to frame, a kept picture is scaled instead.
constexpr int kScaledFrom = 48;

// Whether a picture wrapped at `wrap` for `px` lays out as one wrapped at `wantWrap`
// for `want` would (the same wrap width in ems, or neither wrapped).
bool SameLayout(int px, int wrap, int want, int wantWrap) {
  if ((wrap > 0) != (wantWrap > 0)) return false;
  return wrap == 0 || std::abs(float(wrap) / px - float(wantWrap) / want) * want < 2;
}

// The text fonts shipped with the game, under ASSETS/fonts/, in this order.
const char* const kShippedText[] = {"NanumGothic.ttf"};
// Families asked of fontconfig: the text font where the game's own is missing, and
// the symbols the text font lacks (arrows, check marks, the power sign), in order.
const char* const kTextFamilies[] = {"NanumGothic", "NanumBarunGothic"};
const char* const kFallbackFamilies[] = {"DejaVu Sans", "Symbola"};

// Whether a font file is there: a regular file (a FIFO would hang the opening), and
// no exception for a name too long, a link loop or a folder that cannot be entered.
bool FontFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The file fontconfig has for `pattern` when the font it matches satisfies
// `accept` (the family asked for, a colour font), else "".
std::string Match(const char* pattern, const std::function<bool(FcPattern*)>& accept) {
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!want) return "";
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  FcPattern* got = FcFontMatch(nullptr, want, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (got && FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch && accept(got))
    path = reinterpret_cast<const char*>(file);
  if (got) FcPatternDestroy(got);
  FcPatternDestroy(want);
  return FontFile(path) ? path : "";
}

// A font of exactly `family` (fontconfig would otherwise offer its nearest).
std::string Family(const char* family) {
  return Match(family, [family](FcPattern* got) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(got, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (std::string(reinterpret_cast<const char*>(name)) == family) return true;
    return false;
  });
}

// The next character of UTF-8 `s` at `i` (advancing it); a bad byte reads as itself.
char32_t NextChar(const std::string& s, size_t& i) {
  unsigned char c = s[i++];
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = more ? c & (0x3F >> more) : c;
  for (; more > 0 && i < s.size() && (s[i] & 0xC0) == 0x80; --more) cp = cp << 6 | (s[i++] & 0x3F);
  return cp;
}
}  // namespace

Fonts::Fonts(SDL_Renderer* renderer, std::string assetsRoot) : renderer_(renderer), assetsRoot_(std::move(assetsRoot)) {
  if (!TTF_WasInit()) TTF_Init();
  // Fontconfig keeps its configuration for the whole process: freed at its end.
  static const bool fontconfig = FcInit() && std::atexit(FcFini) == 0;
  (void)fontconfig;
  for (const char* name : kShippedText)
    if (textPath_.empty() && FontFile(assetsRoot_ + "/fonts/" + name)) textPath_ = assetsRoot_ + "/fonts/" + name;
  for (const char* family : kTextFamilies)
    if (textPath_.empty()) textPath_ = Family(family);
  emojiPath_ = Match("emoji:color=true", [](FcPattern* got) {
    FcBool color = FcFalse;
    return FcPatternGetBool(got, FC_COLOR, 0, &color) == FcResultMatch && color;
  });
  for (const char* family : kFallbackFamilies)
    if (std::string path = Family(family); !path.empty()) fallbackPaths_.push_back(path);
  // Without the game's font, any font that has Korean and Latin is better than none.
  if (textPath_.empty()) textPath_ = Match("sans-serif:lang=ko", [](FcPattern*) { return true; });
  if (textPath_.empty() && !fallbackPaths_.empty()) textPath_ = fallbackPaths_.front();
  if (textPath_.empty()) {
    missing_ = "No font could be opened: texts are not drawn. The game's fonts belong in " + assetsRoot_ +
               "/fonts/ (or install fonts-nanum).";
    engine::Log::Error("no text font found in " + assetsRoot_ + "/fonts/ or through fontconfig; texts are not drawn");
  }
  if (emojiPath_.empty()) engine::Log::Info("no colour emoji font found; glyph sprites use the text font");
}

Fonts::~Fonts() {
  // Textures belong to their renderer, so renderer_ must still exist when this runs.
  for (auto& [key, e] : pictures_) SDL_DestroyTexture(e.picture.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

std::string Fonts::Resolve(const std::string& name, bool glyph) {
  if (!name.empty()) {
    if (engine::RefuseRelativePath(name)) return "";
    std::string own = assetsRoot_ + "/fonts/" + name;
    if (FontFile(own)) return own;
    auto known = systemFiles_.find(name);
    if (known != systemFiles_.end()) return known->second;
    // One of the system's fonts of that file name.
    std::string path;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, all, file)) {
      for (int i = 0; i < set->nfont && path.empty(); ++i) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) == FcResultMatch &&
            fs::path(reinterpret_cast<const char*>(f)).filename() == name)
          path = reinterpret_cast<const char*>(f);
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(file);
    FcPatternDestroy(all);
    return systemFiles_[name] = path;
  }
  return glyph && !emojiPath_.empty() ? emojiPath_ : textPath_;
}

void Fonts::AddCoverFor(const std::string& text, std::vector<TTF_Font*>& chain, int px) {
  for (size_t i = 0; i < text.size();) {
    char32_t cp = NextChar(text, i);
    if (cp < 0x20 || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) continue;  // shapes, not glyphs
    bool covered = false;
    for (TTF_Font* f : chain) covered = covered || (f && TTF_GlyphIsProvided32(f, Uint32(cp)));
    if (covered) continue;
    auto it = coverFor_.find(cp);
    if (it == coverFor_.end()) {
      std::string path;
      FcPattern* want = FcPatternCreate();
      FcCharSet* chars = FcCharSetCreate();
      FcCharSetAddChar(chars, FcChar32(cp));
      FcPatternAddCharSet(want, FC_CHARSET, chars);
      FcPatternAddBool(want, FC_SCALABLE, FcTrue);
      FcConfigSubstitute(nullptr, want, FcMatchPattern);
      FcDefaultSubstitute(want);
      FcResult result;
      if (FcPattern* got = FcFontMatch(nullptr, want, &result)) {
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(got, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, FcChar32(cp)) &&
            FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch)
          path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(got);
      }
      FcCharSetDestroy(chars);
      FcPatternDestroy(want);
      it = coverFor_.emplace(cp, path).first;
    }
    if (!it->second.empty())
      if (TTF_Font* f = Open(it->second, px); f && std::find(chain.begin(), chain.end(), f) == chain.end())
        chain.push_back(f);
  }
}

TTF_Font* Fonts::Open(const std::string& path, int px) {
  auto key = std::make_pair(path, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  if (!f && !path.empty()) engine::Log::Error("cannot open font " + path + ": " + TTF_GetError());
  // A failure is stored as null too, so a bad file is tried and logged once per path and size.
  fonts_[key] = f;
  return f;
}

std::vector<TTF_Font*> Fonts::Chain(const std::string& path, int px) {
  std::vector<TTF_Font*> chain{Open(path, px)};
  // Skipped when path is already the text font, which would otherwise be searched twice.
  if (path != textPath_ && !textPath_.empty()) chain.push_back(Open(textPath_, px));
  for (const std::string& fallback : fallbackPaths_) chain.push_back(Open(fallback, px));
  return chain;
}

TextPicture Fonts::Cached(const Key& key, const std::function<SDL_Surface*()>& render) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    Entry e;
    ++rendered_;
    if (SDL_Surface* s = render()) {
      e.picture = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
      SDL_FreeSurface(s);
    }
    it = pictures_.emplace(key, e).first;
  }
  it->second.lastFrame = frame_;
  return it->second.picture;
}

TextPicture Fonts::Text(const std::string& text, const std::string& font, int px, int wrapWidth, int align) {
  if (text.empty() || px <= 0) return {};
  std::string path = Resolve(font, false);
  Key key{path, text, px, wrapWidth, align};
  Asked& last = asked_[{path, text, align}];
  bool changing = last.frame >= frame_ - 1 && (last.px != px || last.wrap != wrapWidth);
  last = {px, wrapWidth, frame_};
  if (changing && px >= kScaledFrom && !pictures_.count(key)) {
    // The kept picture nearest in size, preferring a larger one (scaled down).
    Entry* best = nullptr;
    int bestPx = 0;
    for (auto it = pictures_.lower_bound({path, text, 0, 0, 0});
         it != pictures_.end() && std::get<0>(it->first) == path && std::get<1>(it->first) == text; ++it) {
      auto [p, t, kpx, kwrap, kalign] = it->first;
      if (kalign != align || kwrap < 0 || !it->second.picture.texture || !SameLayout(kpx, kwrap, px, wrapWidth)) continue;
      auto rank = [px](int k) { return k >= px ? k - px : 4 * (px - k); };
      if (!best || rank(kpx) < rank(bestPx)) best = &it->second, bestPx = kpx;
    }
    if (best) {
      best->lastFrame = frame_;
      TextPicture scaled = best->picture;
      scaled.scale = float(px) / bestPx;
      return scaled;
    }
  }
  return Cached(key, [&]() -> SDL_Surface* {
    TTF_Font* f = Open(path, px);
    if (!f) return nullptr;
    // Characters the font lacks come from the next font that has them.
    std::vector<TTF_Font*> chain = Chain(path, px);
    AddCoverFor(text, chain, px);
    std::vector<TextRun> runs = SplitRuns(text, chain);
    if (runs.size() > 1 || (runs.size() == 1 && runs[0].font != f)) return RenderRuns(runs, f, wrapWidth, align);
    TTF_SetFontWrappedAlign(f, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Color white{255, 255, 255, 255};
    return wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrapWidth))
                         : TTF_RenderUTF8_Blended(f, text.c_str(), white);
  });
}

TextPicture Fonts::Glyph(const std::string& glyph, const std::string& font) {
  if (glyph.empty()) return {};
  std::string path = Resolve(font, true);
  bool emoji = path == emojiPath_ && !emojiPath_.empty();
  int px = emoji ? kEmojiSize : 96;
  // Width -1 keeps a glyph's key apart from that of centred, unwrapped text, which uses 0.
  return Cached({path, glyph, px, -1, 1}, [&]() -> SDL_Surface* {
    SDL_Color white{255, 255, 255, 255};
    TTF_Font* f = Open(path, px);
    // A glyph the font lacks: the text font's or a fallback's, if one has it whole.
    if (!Covers(f, glyph))
      for (TTF_Font* other : Chain(textPath_, 96))
        if (Covers(other, glyph)) {
          f = other;
          break;
        }
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, glyph.c_str(), white) : nullptr;
    if (!s && emoji && !textPath_.empty()) {  // a glyph the emoji font lacks
      if (TTF_Font* t = Open(textPath_, 96)) s = TTF_RenderUTF8_Blended(t, glyph.c_str(), white);
    }
    return s;
  });
}

void Fonts::EndFrame() {
  ++frame_;
  std::erase_if(asked_, [this](const auto& a) { return frame_ - a.second.frame > kKeepFrames; });
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      SDL_DestroyTexture(it->second.picture.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdl
