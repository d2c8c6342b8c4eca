#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The player account components.
void RegisterAccount(engine::TypeRegistry& r);
}
