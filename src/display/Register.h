#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The screen-fitting components.
void RegisterDisplay(engine::TypeRegistry& r);
}
