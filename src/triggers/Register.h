#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The event triggers: the base contract, the routing, counting and waiting
// triggers, and the curve-driven transform animators.
void RegisterTriggers(engine::TypeRegistry& r);
}  // namespace Tarvessa_Mirelow
