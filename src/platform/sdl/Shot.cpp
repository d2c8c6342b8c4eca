#include "platform/sdl/Shot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/sdl/Renderer.h"
#include "platform/view/ViewSystem.h"

namespace sdl {

bool SaveShot(engine::World& world, int width, int height, const std::string& assetsRoot, const std::string& path,
              std::string* error) {
  auto* view = world.GetSystem<engine::ViewSystem>();
  if (!view) return *error = "the world has no view", false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool ok = sdl != nullptr;
  if (!ok) *error = SDL_GetError();
  if (ok) {
    {
      Renderer renderer(sdl, assetsRoot);
      renderer.Draw(view->drawList(), width, height);
      SDL_RenderPresent(sdl);
    }
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) *error = "cannot write " + path + ": " + IMG_GetError();
  }
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace sdl
