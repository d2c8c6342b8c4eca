#pragma once
// PNG pictures from ASSETS/sprites/ as textures, loaded once per name.
#include <SDL2/SDL.h>

#include <map>
#include <string>

namespace sdl {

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
  SDL_Renderer* renderer_;
  std::string assetsRoot_;
  std::map<std::string, Entry> loaded_;
};

}  // namespace sdl
