#pragma once
// The advertisement scheduler on the main scene controller's object. The controller
// takes it before its first frame; scheduling arrives with the advertising work.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ADManager : public engine::Component {
 public:
  static void Reflect(engine::Reflector<ADManager>&) {}
};

}  // namespace Tarvessa_Mirelow
