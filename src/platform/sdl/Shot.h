#pragma once
// Renders the world's last draw list to a PNG with SDL's software renderer on a
// plain surface: no display and no GPU needed.
#include <string>

#include "platform/engine/World.h"

namespace sdl {

// Draws the list the world's view built in its last frame at width x height
// pixels and writes it to `path` as a PNG, whole or not at all (the old file stays
// on failure). False, with `error` set, when it cannot.
bool SaveShot(engine::World& world, int width, int height, const std::string& assetsRoot, const std::string& path,
              std::string* error);

}  // namespace sdl
