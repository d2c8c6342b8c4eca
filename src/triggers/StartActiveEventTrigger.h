#pragma once
// Starts a chain: fires activeEvent once, before its first frame.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StartActiveEventTrigger : public engine::Component {
 public:
  void Start() override;

  static void Reflect(engine::Reflector<StartActiveEventTrigger>& r) {
    r.Base<engine::Component>();
    r.Field("activeEvent", &StartActiveEventTrigger::activeEvent);
  }

 private:
  engine::SceneEvent activeEvent;
};

}  // namespace Tarvessa_Mirelow
