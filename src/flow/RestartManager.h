#pragma once
// Passes a restart request on (activeEvent) at most once per half second: a request
// passes when no other passed in the last 0.5 s of frames.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class RestartManager : public engine::Component {
 public:
  // Ignored while cooling; otherwise starts the cooling, then fires activeEvent.
  void Active();
  // While cooling, adds the frame time; cooling ends once more than 0.5 s has passed.
  void Update() override;

  static void Reflect(engine::Reflector<RestartManager>& r);

 private:
  bool isCoolTime = false;
  float deltaTime = 0;
  engine::SceneEvent activeEvent;
};

}  // namespace Tarvessa_Mirelow
