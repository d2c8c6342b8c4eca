#pragma once
// The input folder's types and system.
#include "platform/engine/Reflect.h"
#include "platform/engine/World.h"

namespace engine {
// Input has no component types of its own (pointer moments are Component hooks;
// UI input components live in view/); kept so every folder registers the same way.
void RegisterInput(TypeRegistry& registry);
// Adds the InputSystem to `world` (once per world). The physics layer then gives
// it a collider picker: world.GetSystem<InputSystem>()->SetColliderPicker(...).
void AddInput(World& world);
}  // namespace engine
