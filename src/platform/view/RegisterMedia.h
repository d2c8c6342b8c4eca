#pragma once
#include "platform/engine/Reflect.h"

namespace engine {
// The view layer's media components: Animation and AudioSource.
void RegisterMedia(TypeRegistry& r);
}  // namespace engine
