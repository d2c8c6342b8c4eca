#pragma once
#include "platform/engine/Reflect.h"

namespace Tarvessa_Mirelow {
// The hint and advertising components.
void RegisterHintsAds(engine::TypeRegistry& r);
}
