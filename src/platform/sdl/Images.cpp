/*
 * Loads pictures and drawings into textures that Images owns, through two separate caches. Get
 * keeps a PNG per name until destruction, failures included. Art keys its textures by name and
 * rounded box, and the list artUse_ orders those keys by last use so that Trim can evict from the
 * back. Rasterise keeps the file text apart from the textures, so a new size or an evicted one
 * needs no second read. The renderer must outlive the object, whose destructor destroys the
 * textures.
 */
#include "platform/sdl/Images.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"
#include "platform/view/ArtFile.h"
#include "platform/view/Sprite.h"

namespace sdl {
namespace {

// The signature, then the first chunk: length 13, type "IHDR", width, height (big-endian).
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Eight bytes of signature, eight of chunk length and type, eight of width and height: 24 in all.
constexpr size_t kHeaderSize = 8 + 8 + 8;
// A sprite file past this is refused unread.
constexpr std::uintmax_t kMaxSpriteBytes = 64u << 20;

unsigned long BigEndian(const unsigned char* p) {
  // Each byte is widened before its shift, since a promoted int could overflow at 24 bits. Bytes
  // 0, 0, 1, 0 give 256.
  return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
         (static_cast<unsigned long>(p[2]) << 8) | static_cast<unsigned long>(p[3]);
}

}  // namespace

std::string PngHeaderProblem(const unsigned char* bytes, size_t size, int* w, int* h) {
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return "not a PNG file";
  // The size test comes first, so the reads up to byte 23 stay inside the buffer.
  if (size < kHeaderSize || BigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return "no PNG header (IHDR) after the signature";
  unsigned long width = BigEndian(bytes + 16), height = BigEndian(bytes + 20);
  if (width == 0 || height == 0) return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is empty";
  // This limit also guarantees that both sides fit an int below.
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
  size_t got = SDL_RWread(source, header, 1, sizeof header);
  int w = 0, h = 0;
  std::string problem = PngHeaderProblem(header, got, &w, &h);
  if (!problem.empty()) {
    *error = problem;
    return nullptr;
  }
  // The header check consumed 24 bytes, and the decoder needs the signature again, so the stream
  // returns to where it began rather than to offset 0.
  if (start < 0 || SDL_RWseek(source, start, RW_SEEK_SET) < 0) {
    *error = std::string("cannot go back to the start of the picture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Surface* surface = IMG_LoadPNG_RW(source);
  if (!surface) *error = IMG_GetError();
  // The caller owns the surface and must free it.
  return surface;
}

Images::~Images() {
  for (auto& [name, e] : loaded_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : art_) SDL_DestroyTexture(e.picture.texture);
}

SDL_Texture* Images::Load(const std::string& path) {
  // Read whole first: only a regular file of a sane size is read, never a FIFO.
  std::string why;
  std::optional<std::string> bytes = engine::ReadRegularFile(path, kMaxSpriteBytes, &why);
  // The stream borrows the memory of `bytes`, which must stay alive until the stream is closed.
  SDL_RWops* file = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size())) : nullptr;
  if (!file) {
    engine::Log::Error("cannot read sprite " + path + ": " + (bytes ? SDL_GetError() : why));
    return nullptr;
  }
  std::string error;
  SDL_Surface* surface = DecodePng(file, &error);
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
    // A failure is stored too, as a null texture of 0 x 0, so later calls neither retry nor log
    // again.
    it = loaded_.emplace(name, e).first;
  }
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.texture;
}

int Images::ArtStep(float pixels) {
  constexpr int kSmallest = 8, kLargest = 2048;
  // Written as a negation so that NaN also ends at the smallest step.
  if (!(pixels > kSmallest)) return kSmallest;
  if (pixels >= kLargest) return kLargest;
  // Steps of 2^(1/8) from 8: the first one at or above `pixels` (a hair of slack
  // so an exact step is not pushed to the next by rounding).
  int k = int(std::ceil(std::log2(pixels / kSmallest) * 8 - 1e-4));
  // For 100 pixels, log2(12.5) * 8 is about 29.15, so k is 30 and the side 107.6 rounds up to 108.
  return std::min(kLargest, int(std::ceil(kSmallest * std::exp2(k / 8.0) - 1e-3)));
}

SDL_Texture* Images::Art(const std::string& name, float w, float h, int* tw, int* th) {
  *tw = *th = 0;
  ArtKey key{name, ArtStep(w), ArtStep(h)};
  auto it = art_.find(key);
  if (it != art_.end()) {
    // splice moves the node without invalidating its iterator, so the stored `use` stays right.
    artUse_.splice(artUse_.begin(), artUse_, it->second.use);
    *tw = it->second.picture.w;
    *th = it->second.picture.h;
    return it->second.picture.texture;
  }
  SDL_Texture* texture = Rasterise(name, std::get<1>(key), std::get<2>(key), tw, th);
  if (!texture) return nullptr;
  // The key goes in front first because the entry stores the iterator to it.
  artUse_.push_front(key);
  art_.emplace(key, ArtEntry{{texture, *tw, *th}, artUse_.begin()});
  artBytes_ += size_t(*tw) * size_t(*th) * 4;
  // Trim may destroy textures returned by earlier calls, but never the one just added.
  Trim();
  return texture;
}

SDL_Texture* Images::Rasterise(const std::string& name, int w, int h, int* tw, int* th) {
  auto text = artText_.find(name);
  if (text == artText_.end()) {
    std::string bytes, problem;
    if (!engine::IsSafeArtName(name)) {
      problem = "not a drawing name inside art/";
    } else {
      problem = engine::ReadArtFile(assetsRoot_ + "/art/" + name, &bytes);
    }
    if (!problem.empty()) {
      engine::Log::Error("cannot draw art \"" + name + "\": " + problem);
      bytes.clear();
    }
    text = artText_.emplace(name, std::move(bytes)).first;
  }
  // Empty text marks a name already refused or failed, whatever size is asked for.
  if (text->second.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(text->second.data(), int(text->second.size()));
  // The box is only a bound: the drawing keeps its proportions, so the real size is read from the
  // surface afterwards.
  SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
  if (source) SDL_RWclose(source);
  ++rasterised_;
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (!texture) {
    engine::Log::Error("cannot draw art \"" + name + "\": " + (surface ? SDL_GetError() : IMG_GetError()));
    text->second.clear();  // one error line per name
  } else {
    *tw = surface->w;
    *th = surface->h;
  }
  SDL_FreeSurface(surface);
  return texture;
}

void Images::Trim() {
  // Keep the newest picture even when it alone is over the budget.
  while (artBytes_ > kArtBudget && artUse_.size() > 1) {
    auto it = art_.find(artUse_.back());
    // This must subtract exactly what Art added, four bytes per pixel: a 512 x 512 picture counts
    // 1,048,576.
    artBytes_ -= size_t(it->second.picture.w) * size_t(it->second.picture.h) * 4;
    SDL_DestroyTexture(it->second.picture.texture);
    // The map entry and its list node go together; a key left in only one of them would break the
    // next lookup or eviction.
    art_.erase(it);
    artUse_.pop_back();
  }
}

}  // namespace sdl
