#pragma once
// The registry's loader of the per-language stage text tables. Its tables and
// operations arrive with the stage text work; the registry already owns one.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class JsonManager : public engine::Component {
 public:
  static void Reflect(engine::Reflector<JsonManager>&) {}
};

}  // namespace Tarvessa_Mirelow
