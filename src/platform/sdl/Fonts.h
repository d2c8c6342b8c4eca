#pragma once
// Text and glyph pictures as textures, made once and kept while they are used.
// Latin and Korean come from Nanum Gothic, shipped in ASSETS/fonts/ (or the
// system's, through fontconfig); glyph sprites (emoji-like pictures) from a colour
// emoji font where the system has one. A character the font lacks (a symbol such
// as ✓ or ⏻) comes from DejaVu Sans or Symbola when installed, else from any font
// fontconfig finds that has it, at the same size on the same baseline; with none
// it draws as a box. A font named in scene data is a file in ASSETS/fonts/ (a
// safe relative name) or one of the system's fonts of that file name.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace sdl {

struct TextPicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // pixels
  float scale = 1;   // draw it this many times its pixel size (a kept picture standing in)
};

class Fonts {
 public:
  Fonts(SDL_Renderer* renderer, std::string assetsRoot);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // `text` at `px` pixels, white (tint it when drawing), wrapped at `wrapWidth`
  // pixels (0: no wrapping), lines aligned 0 left, 1 centre, 2 right. A large text
  // whose size changed since the last frame (an animation) gets a kept picture of
  // it at another size, with the scale to draw it at; it is rendered at its own
  // size again once that size holds for a frame.
  TextPicture Text(const std::string& text, const std::string& font, int px, int wrapWidth, int align);
  // A glyph picture at the emoji font's own size (scale it when drawing).
  TextPicture Glyph(const std::string& glyph, const std::string& font);
  // Frees pictures not asked for during the last few frames.
  void EndFrame();
  // Text and glyph pictures rendered over this object's life.
  int rendered() const { return rendered_; }
  // Whether colour glyphs can be drawn at all (the emoji font was found).
  bool hasEmoji() const { return emojiPath_.size() > 0; }
  // Whether texts can be drawn at all (a text font opens); when not, why.
  bool hasText() const { return !textPath_.empty(); }
  const std::string& missing() const { return missing_; }

 private:
  // (font path, text, pixels, wrap width, alignment)
  using Key = std::tuple<std::string, std::string, int, int, int>;
  // The picture for `key`, rendered by `render` the first time it is asked for.
  TextPicture Cached(const Key& key, const std::function<SDL_Surface*()>& render);
  TTF_Font* Open(const std::string& path, int px);
  // The fonts a character is looked for in, in order: `path`'s, the text font, the
  // fallbacks found on this machine (entries may be null).
  std::vector<TTF_Font*> Chain(const std::string& path, int px);
  std::string Resolve(const std::string& name, bool glyph);
  // Fonts fontconfig offers for the characters of `text` that none of `chain` has.
  void AddCoverFor(const std::string& text, std::vector<TTF_Font*>& chain, int px);
  struct Entry {
    TextPicture picture;
    int lastFrame = 0;
  };
  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  std::string textPath_, emojiPath_;
  std::vector<std::string> fallbackPaths_;
  std::map<std::string, std::string> systemFiles_;  // a font file's name: its path
  std::map<char32_t, std::string> coverFor_;        // a character: a font that has it ("" none)
  std::string missing_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<Key, Entry> pictures_;
  // The size each text (font path, text, alignment) was last asked at, and when.
  struct Asked {
    int px = 0, wrap = 0, frame = -2;
  };
  std::map<std::tuple<std::string, std::string, int>, Asked> asked_;
  int frame_ = 0;
  int rendered_ = 0;
};

}  // namespace sdl
