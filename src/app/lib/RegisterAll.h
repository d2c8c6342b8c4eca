#pragma once
// Registers every component type of the engine and the game, so scene data can
// name them. Call once before loading scenes; calling again is harmless.
#include "platform/engine/Reflect.h"

namespace app {
void RegisterAll(engine::TypeRegistry& registry);
}
