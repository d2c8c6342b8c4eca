#pragma once
// A stage's report of a wrong move (the pop-up that says "not like that"): Report()
// counts one wrong try against the stars of the player's stay on the stage, unless
// the stage run has already cleared or failed. A stage places one and binds Report
// beside the pop-up; it reaches the stage flow through the registry.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class WrongMove : public engine::Component {
 public:
  void Report();

  static void Reflect(engine::Reflector<WrongMove>& r) { r.Method("Report", &WrongMove::Report); }
};

}  // namespace Tarvessa_Mirelow
