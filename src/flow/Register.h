#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The scene flow's components: the main scene controller, object pools, stage flow, scene switch and lobby.
void RegisterFlow(engine::TypeRegistry& r);
}
