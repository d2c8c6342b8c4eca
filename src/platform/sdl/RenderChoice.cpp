/*
 * Decides from the driver hint, then on Linux from device names; no renderer is created.
 */
#include "platform/sdl/RenderChoice.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace sdl {

bool HardwareRendererLikely() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && std::strcmp(driver, "software") == 0) return false;
#ifdef __linux__
  // With an error code, a directory that cannot be opened gives no entries instead of throwing.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace sdl
