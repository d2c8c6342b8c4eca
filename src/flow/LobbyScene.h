#pragma once
// The lobby: Initialize starts loading the cloud record, reads the device settings
// on every run after the first (the preference "Start" tells), then fires
// initializeEvent for the settings controls. MainSceneLoad replaces the lobby by
// "MainScene".
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class LobbyScene : public engine::Component {
 public:
  void Initialize();
  void MainSceneLoad();

  static void Reflect(engine::Reflector<LobbyScene>& r);

 private:
  engine::SceneEvent initializeEvent;
};

}  // namespace Tarvessa_Mirelow
