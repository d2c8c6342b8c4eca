#pragma once
// Lint warning: a plain UI Image (one that takes the pointer, with no Button,
// Slider or PointerEvents on it or above it) over a 2D collider takes every press
// meant for the collider and does nothing with it.
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace app {

// Lays out the scene's cameras, canvases, UI images and 2D colliders on the
// default screen (nothing else of the scene is built, and no frame runs) and
// warns, at the Image, for each collider whose middle it covers:
//   FILE: /objects/4/children/0/components/1: Image on "Canvas/Panel" covers
//   the collider of "Door" and takes its presses without handling them (...)
void CheckHiddenColliders(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace app
