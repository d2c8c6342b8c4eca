#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The event triggers: the base contract, the routing, counting and waiting
// triggers, the curve-driven transform animators, the pulse and fade effects,
// and the matching triggers.
void RegisterTriggers(engine::TypeRegistry& r);
}  // namespace Tarvessa_Mirelow
