#pragma once
// PNG pictures from ASSETS/sprites/ as textures, loaded once per name.
#include <SDL2/SDL.h>

#include <cstddef>
#include <map>
#include <string>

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

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  SDL_Texture* Load(const std::string& path);

  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  std::map<std::string, Entry> loaded_;
};

}  // namespace sdl
