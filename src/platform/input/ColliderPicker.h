#pragma once
// How input finds the world object under the pointer without knowing physics:
// given a world point (x, y), the front-most collider there, or nullptr. The
// physics layer provides one (its point query); tests give their own.
#include <functional>

#include "platform/engine/Math.h"

namespace engine {

class Component;

using ColliderPicker = std::function<Component*(Vec2 worldPoint)>;

}  // namespace engine
