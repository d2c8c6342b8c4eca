#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The scene flow's components: the main scene controller and object pools.
void RegisterFlow(engine::TypeRegistry& r);
}
