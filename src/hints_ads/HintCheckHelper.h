#pragma once
// The hint controller on the main scene controller's object. The controller takes
// it before its first frame; spending and adding hints arrive with the hint work.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class HintCheckHelper : public engine::Component {
 public:
  static void Reflect(engine::Reflector<HintCheckHelper>&) {}
};

}  // namespace Tarvessa_Mirelow
