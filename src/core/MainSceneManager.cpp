/*
 * Holds the controller that signed up last, so a newly started main scene simply replaces the one
 * before it.
 */
#include "core/MainSceneManager.h"

#include "flow/MainScene.h"

namespace Tarvessa_Mirelow {

MainScene* MainSceneManager::MainScene() const { return mainScene_.Get(); }

void MainSceneManager::SignupMainScene(Tarvessa_Mirelow::MainScene* mainScene) {
  mainScene_ = mainScene;
  CheckAllSignup();
}

void MainSceneManager::CheckAllSignup() { [[maybe_unused]] bool filled = mainScene_.Get() != nullptr; }

}  // namespace Tarvessa_Mirelow
