#include "platform/sdl/Fonts.h"

#include <cmath>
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

const char* const kTextFonts[] = {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                                  "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"};
const char* const kEmojiFonts[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
// Symbols the text fonts lack (arrows, check marks, the power sign), in this order.
const char* const kFallbackFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};

std::string FirstExisting(const char* const* paths, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (fs::exists(paths[i])) return paths[i];
  return "";
}
}  // namespace

Fonts::Fonts(SDL_Renderer* renderer, std::string assetsRoot) : renderer_(renderer), assetsRoot_(std::move(assetsRoot)) {
  if (!TTF_WasInit()) TTF_Init();
  textPath_ = FirstExisting(kTextFonts, std::size(kTextFonts));
  emojiPath_ = FirstExisting(kEmojiFonts, std::size(kEmojiFonts));
  for (const char* path : kFallbackFonts)
    if (fs::exists(path)) fallbackPaths_.push_back(path);
  if (textPath_.empty()) engine::Log::Error("no text font found (install fonts-nanum); texts are not drawn");
  if (emojiPath_.empty()) engine::Log::Error("no colour emoji font found; glyph sprites use the text font");
}

Fonts::~Fonts() {
  for (auto& [key, e] : pictures_) SDL_DestroyTexture(e.picture.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

std::string Fonts::Resolve(const std::string& name, bool glyph) const {
  if (!name.empty()) {
    if (engine::RefuseRelativePath(name)) return "";
    std::string own = assetsRoot_ + "/fonts/" + name;
    if (fs::exists(own)) return own;
    for (const char* dir : {"/usr/share/fonts/truetype/nanum/", "/usr/share/fonts/truetype/noto/",
                            "/usr/share/fonts/opentype/noto/"})
      if (fs::exists(std::string(dir) + name)) return std::string(dir) + name;
    return "";
  }
  return glyph && !emojiPath_.empty() ? emojiPath_ : textPath_;
}

TTF_Font* Fonts::Open(const std::string& path, int px) {
  auto key = std::make_pair(path, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  if (!f && !path.empty()) engine::Log::Error("cannot open font " + path + ": " + TTF_GetError());
  fonts_[key] = f;
  return f;
}

std::vector<TTF_Font*> Fonts::Chain(const std::string& path, int px) {
  std::vector<TTF_Font*> chain{Open(path, px)};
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
    std::vector<TextRun> runs = SplitRuns(text, Chain(path, px));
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
