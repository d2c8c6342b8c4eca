#pragma once
// The slot in which the running main scene controller registers itself.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class MainScene;

class MainSceneManager : public engine::Component {
 public:
  // The last registered controller; none before any registers (or once it is gone).
  Tarvessa_Mirelow::MainScene* MainScene() const;
  // Stores `mainScene`, then CheckAllSignup().
  void SignupMainScene(Tarvessa_Mirelow::MainScene* mainScene);
  // Tests whether the slot is filled; nothing acts on the answer.
  void CheckAllSignup();
  void Initialize() {}

 private:
  engine::Ref<Tarvessa_Mirelow::MainScene> mainScene_;
};

}  // namespace Tarvessa_Mirelow
