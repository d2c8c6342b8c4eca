#include "platform/sdl/Images.h"

#include <SDL2/SDL_image.h>

#include "platform/store/Log.h"
#include "platform/view/Sprite.h"

namespace sdl {


Images::~Images() {
  for (auto& [name, e] : loaded_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* Images::Get(const std::string& name, int* w, int* h) {
  auto it = loaded_.find(name);
  if (it == loaded_.end()) {
    Entry e;
    if (!engine::IsSafeSpriteName(name)) {
      engine::Log::Error("sprite \"" + name + "\" is not a picture name inside sprites/; not drawn");
    } else {
      std::string path = assetsRoot_ + "/sprites/" + name;
      e.texture = IMG_LoadTexture(renderer_, path.c_str());
      if (!e.texture) engine::Log::Error("cannot read sprite " + path + ": " + IMG_GetError());
      else SDL_QueryTexture(e.texture, nullptr, nullptr, &e.w, &e.h);
    }
    it = loaded_.emplace(name, e).first;
  }
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.texture;
}

}  // namespace sdl
