/*
 * Turns PNG files under the assets root into SDL textures and keeps them by name until the object
 * is destroyed. Get looks a name up; on a miss it checks the name and passes the path to Load,
 * which opens the file, has DecodePng check the header and decode it, and uploads the surface as a
 * texture. Failures are logged and stored as null textures, so a bad name costs one attempt.
 */
#include "platform/sdl/Images.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/store/Log.h"
#include "platform/view/Sprite.h"

namespace sdl {
namespace {

// The signature, then the first chunk: length 13, type "IHDR", width, height (big-endian).
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderSize = 8 + 8 + 8;

unsigned long BigEndian(const unsigned char* p) {
  // The casts come before the shifts: a byte of 0x80 or more promoted to int would not fit after a
  // shift by 24. Bytes 00 00 01 00 give 256.
  return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
         (static_cast<unsigned long>(p[2]) << 8) | static_cast<unsigned long>(p[3]);
}

}  // namespace

std::string PngHeaderProblem(const unsigned char* bytes, size_t size, int* w, int* h) {
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return "not a PNG file";
  // The length test comes first, so the reads up to byte 24 stay inside `bytes`.
  if (size < kHeaderSize || BigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return "no PNG header (IHDR) after the signature";
  unsigned long width = BigEndian(bytes + 16), height = BigEndian(bytes + 20);
  if (width == 0 || height == 0) return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is empty";
  // Compared while still unsigned long, so the casts to int below only see values up to the limit.
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is over the limit of " +
           std::to_string(kMaxPictureSide) + " per side";
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return "";
}

SDL_Surface* DecodePng(SDL_RWops* source, std::string* error) {
  Sint64 start = SDL_RWtell(source);
  unsigned char header[kHeaderSize];
  // A short file leaves part of `header` unset; passing `got` keeps the check away from those
  // bytes.
  size_t got = SDL_RWread(source, header, 1, sizeof header);
  int w = 0, h = 0;
  std::string problem = PngHeaderProblem(header, got, &w, &h);
  if (!problem.empty()) {
    *error = problem;
    return nullptr;
  }
  // The decoder reads from the current position, so the header must be ahead of it again. A
  // negative `start` means the position could not be told.
  if (start < 0 || SDL_RWseek(source, start, RW_SEEK_SET) < 0) {
    *error = std::string("cannot go back to the start of the picture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Surface* surface = IMG_LoadPNG_RW(source);
  if (!surface) *error = IMG_GetError();
  return surface;
}

Images::~Images() {
  // Must run while the renderer exists, since SDL_DestroyRenderer frees its textures itself.
  for (auto& [name, e] : loaded_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* Images::Load(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    engine::Log::Error("cannot read sprite " + path + ": " + SDL_GetError());
    return nullptr;
  }
  std::string error;
  SDL_Surface* surface = DecodePng(file, &error);
  // DecodePng leaves the file open; closing it before the test covers both outcomes.
  SDL_RWclose(file);
  if (!surface) {
    engine::Log::Error("cannot read sprite " + path + ": " + error);
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) engine::Log::Error("cannot make a texture of sprite " + path + ": " + SDL_GetError());
  return texture;
}

SDL_Texture* Images::Get(const std::string& name, int* w, int* h) {
  auto it = loaded_.find(name);
  if (it == loaded_.end()) {
    Entry e;
    if (!engine::IsSafeSpriteName(name)) {
      engine::Log::Error("sprite \"" + name + "\" is not a picture name inside sprites/; not drawn");
    } else {
      e.texture = Load(assetsRoot_ + "/sprites/" + name);
      if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &e.w, &e.h);
    }
    // A null texture is stored too, with size 0 x 0, which keeps later calls from reading and
    // logging again.
    it = loaded_.emplace(name, e).first;
  }
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.texture;
}

}  // namespace sdl
