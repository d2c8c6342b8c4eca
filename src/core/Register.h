#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The application core's components: the registry, its managers and the boot component.
void RegisterCore(engine::TypeRegistry& r);
}
