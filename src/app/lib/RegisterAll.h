#pragma once
// Registers every component type of the engine and the game, so scene data can
// name them, and adds the engine's systems to a world. Call RegisterAll once
// before loading scenes (again is harmless); AddSystems once per world.
#include "platform/engine/Reflect.h"
#include "platform/engine/World.h"

namespace app {
void RegisterAll(engine::TypeRegistry& registry);
void AddSystems(engine::World& world);
}  // namespace app
