#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The input gadgets: drag, touch, tilt and scratch components.
void RegisterGadgets(engine::TypeRegistry& r);
}  // namespace Tarvessa_Mirelow
