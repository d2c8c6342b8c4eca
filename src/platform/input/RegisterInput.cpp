/*
 * Hooks input into a world by adding one InputSystem, unless it already has one.
 */
#include "platform/input/RegisterInput.h"

#include <memory>

#include "platform/input/InputSystem.h"

namespace engine {

void RegisterInput(TypeRegistry&) {}

void AddInput(World& world) {
  if (!world.GetSystem<InputSystem>()) world.AddSystem(std::make_unique<InputSystem>(world));
}

}  // namespace engine
