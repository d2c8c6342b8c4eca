#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The stage text components.
void RegisterText(engine::TypeRegistry& r);
}
