/*
 * Draws the view's current draw list on an off-screen RGBA surface, encodes that surface as a PNG
 * into a string, and hands the finished bytes to the atomic file writer. The stream callbacks are
 * captureless lambdas, so they reach their Buffer through the pointer stored in the stream. Each
 * step runs only if the one before it succeeded, and the SDL renderer and surface are released at
 * the end either way.
 */
#include "platform/sdl/Shot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "platform/sdl/Renderer.h"
#include "platform/store/AtomicFile.h"
#include "platform/view/ViewSystem.h"

namespace sdl {
namespace {

// An SDL stream that writes into a growing string (SDL's own memory streams are fixed size).
struct Buffer {
  std::string bytes;
  size_t at = 0;
};

Buffer& Of(SDL_RWops* rw) { return *static_cast<Buffer*>(rw->hidden.unknown.data1); }

SDL_RWops* OpenBuffer(Buffer* buffer) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = buffer;
  rw->size = [](SDL_RWops* r) -> Sint64 { return Sint64(Of(r).bytes.size()); };
  rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
    Buffer& b = Of(r);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(b.at) : Sint64(b.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of a PNG buffer");
    b.at = size_t(base + offset);
    return Sint64(b.at);
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
    Buffer& b = Of(r);
    size_t n = size * count;
    // A seek may have left the position past the end; resize fills that gap with zero bytes. With
    // 10 bytes held, at = 8 and n = 4, the string grows to 12 and its last four bytes are written.
    if (b.bytes.size() < b.at + n) b.bytes.resize(b.at + n);
    b.bytes.replace(b.at, n, static_cast<const char*>(data), n);
    b.at += n;
    return count;
  };
  // Frees only the stream: the Buffer stays with the caller, so its bytes can be read after the
  // close.
  rw->close = [](SDL_RWops* r) -> int {
    SDL_FreeRW(r);
    return 0;
  };
  return rw;
}

}  // namespace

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
      // The inner scope destroys the Renderer, and its textures with it, before the SDL renderer
      // they belong to.
      Renderer renderer(sdl, assetsRoot);
      renderer.Draw(view->drawList(), width, height);
      SDL_RenderPresent(sdl);
    }
    // Encoded in memory, then written whole: a reader never sees half a picture.
    Buffer png;
    SDL_RWops* out = OpenBuffer(&png);
    // The final 1 makes SDL_image close the stream, so it is not closed here.
    ok = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    if (!ok) *error = "cannot encode " + path + ": " + IMG_GetError();
    else ok = engine::WriteFileAtomic(path, png.bytes, error);
  }
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace sdl
