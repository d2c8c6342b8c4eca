#pragma once
// The stage text display on the main scene controller's object. The controller
// takes it before its first frame; the display itself arrives with the stage text work.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class LanguageChangeHelper : public engine::Component {
 public:
  static void Reflect(engine::Reflector<LanguageChangeHelper>&) {}
};

}  // namespace Tarvessa_Mirelow
