#pragma once
// How input finds the world object under the pointer without knowing physics:
// given a world point (x, y), the front-most collider there, or nullptr. The
// physics layer provides one (its point query); tests give their own. The input
// script asks the same way where to press an object's collider.
#include <functional>

#include "platform/engine/Math.h"

namespace engine {

class Component;
class GameObject;

using ColliderPicker = std::function<Component*(Vec2 worldPoint)>;

// Where a scripted press on `object`'s collider lands, in world coordinates (the
// middle of its shape), or false when it has no enabled collider to press.
using PressPoint = std::function<bool(GameObject* object, Vec2* worldPoint)>;

}  // namespace engine
