#pragma once
// Pictures as textures: PNG pictures from ASSETS/sprites/, loaded once per name, and
// drawings from ASSETS/art/ (SVG), rasterised once per name and pixel size.
#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace sdl {

// The widest and tallest picture decoded; a larger one is refused from its header,
// before any pixel memory is taken.
constexpr int kMaxPictureSide = 8192;

// Why the first bytes of a file are not the header of a PNG picture this game
// decodes (no PNG signature, no IHDR chunk first, a side of 0 or over
// kMaxPictureSide), or "" when they are; then `w` and `h` get its size.
std::string PngHeaderProblem(const unsigned char* bytes, size_t size, int* w, int* h);

// Decodes the PNG picture in `source` (read from its current place to its end)
// after checking its header. Null with `error` set when refused or undecodable.
// Does not close `source`.
SDL_Surface* DecodePng(SDL_RWops* source, std::string* error);

class Images {
 public:
  Images(SDL_Renderer* renderer, std::string assetsRoot) : renderer_(renderer), assetsRoot_(std::move(assetsRoot)) {}
  ~Images();
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;

  // The picture, or null (one error line per name) when it cannot be read. Names
  // must stay inside ASSETS/sprites/: relative, no "..", ending in ".png".
  SDL_Texture* Get(const std::string& name, int* w = nullptr, int* h = nullptr);

  // The drawing `name` rasterised to fit a box of `w` x `h` pixels (its own
  // proportions kept), or null (one error line per name) when it cannot be used.
  // The box's sides are first rounded up to a step of ArtStep, so a sprite that
  // grows or shrinks reuses a few pictures; each (name, steps) is rasterised once
  // and kept until kArtBudget bytes of drawings push out the least recently drawn.
  SDL_Texture* Art(const std::string& name, float w, float h, int* tw, int* th);
  // How many times a drawing was rasterised so far.
  int rasterised() const { return rasterised_; }

  static constexpr size_t kArtBudget = 48u << 20;
  // The side of `pixels` rounded up to the ladder of sides a drawing is kept at:
  // 8 pixels, then steps an eighth of an octave apart (about 9 %), at most 2048.
  static int ArtStep(float pixels);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  using ArtKey = std::tuple<std::string, int, int>;
  struct ArtEntry {
    Entry picture;
    std::list<ArtKey>::iterator use;  // its place in artUse_, most recent first
  };
  SDL_Texture* Load(const std::string& path);
  SDL_Texture* Rasterise(const std::string& name, int w, int h, int* tw, int* th);
  void Trim();

  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  std::map<std::string, Entry> loaded_;
  std::map<ArtKey, ArtEntry> art_;
  std::list<ArtKey> artUse_;
  std::map<std::string, std::string> artText_;  // each drawing's file, read once ("" when refused)
  size_t artBytes_ = 0;
  int rasterised_ = 0;
};

}  // namespace sdl
