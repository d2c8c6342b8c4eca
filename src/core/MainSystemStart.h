#pragma once
// The boot component, placed in the first scene: on creation it sets the frame
// rate, has the registry made and filled, then fires finishEvent.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class MainSystemStart : public engine::Component {
 public:
  void Awake() override;

  static void Reflect(engine::Reflector<MainSystemStart>& r) { r.Field("finishEvent", &MainSystemStart::finishEvent); }

 private:
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
