#pragma once
// The view folder's types and system: cameras, sprites, UI.
#include "platform/engine/Reflect.h"
#include "platform/engine/World.h"

namespace engine {
// Makes the view's component types known to scene data.
void RegisterView(TypeRegistry& registry);
// Adds the ViewSystem to `world` (once per world).
void AddView(World& world);
}  // namespace engine
