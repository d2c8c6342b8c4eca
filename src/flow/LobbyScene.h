#pragma once
// The lobby: Initialize starts loading the cloud record, reads the device settings
// on every run after the first (the preference "Start" tells; a volume stored off
// 0 to 1 is clamped onto it, with an error line), then fires
// initializeEvent for the settings controls. MainSceneLoad replaces the lobby by
// "MainScene" (a second tap while that load is under way is ignored).
#include <memory>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class LobbyScene : public engine::Component {
 public:
  void Initialize();
  void MainSceneLoad();

  static void Reflect(engine::Reflector<LobbyScene>& r);

 private:
  engine::SceneEvent initializeEvent;
  std::shared_ptr<engine::SceneOp> loading_;
};

}  // namespace Tarvessa_Mirelow
