// Sprite pictures: any bytes decode to a picture within the size limit or are
// refused with a reason; a refused header never reaches the decoder.
#include "FuzzSupport.h"
#include "platform/sdl/Images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // SDL refuses to wrap no bytes; an empty file is a header problem all the same.
  static const uint8_t none = 0;
  SDL_RWops* source = SDL_RWFromConstMem(size ? data : &none, size ? int(size) : 1);
  if (!source) fuzz::Fail("cannot wrap the input");
  std::string error;
  SDL_Surface* picture = sdl::DecodePng(source, &error);
  SDL_RWclose(source);
  int w = 0, h = 0;
  bool headerGood = sdl::PngHeaderProblem(data, size, &w, &h).empty();
  if (picture) {
    if (!headerGood) fuzz::Fail("a picture decoded past a refused header");
    if (picture->w != w || picture->h != h) fuzz::Fail("the picture's size is not its header's");
    SDL_FreeSurface(picture);
  } else if (error.empty()) {
    fuzz::Fail("a picture was refused without a reason");
  }
  return 0;
}
