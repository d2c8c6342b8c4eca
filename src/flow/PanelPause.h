#pragma once
// Pauses the stage while its object is open: a panel of the main scene carries it.
// Enabled (the panel shown) it holds the world's pause under the object's path;
// disabled (the panel hidden, its scene unloaded) it lets that reason go. Every
// panel holds its own reason, so closing one never resumes a stage another panel,
// or the window, still pauses.
#include <string>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class PanelPause : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::Reflector<PanelPause>&) {}

 private:
  std::string reason_;  // the reason held, empty while none is
};

}  // namespace Tarvessa_Mirelow
