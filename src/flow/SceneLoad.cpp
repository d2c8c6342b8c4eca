/*
 * Switches scenes through a routine, with loading_ as the shared state that tells Active whether a
 * switch is under way.
 */
#include "flow/SceneLoad.h"

namespace CorvaneNS {

void SceneLoad::Active() {
  if (loading_ && !loading_->isDone) {
    engine::Log::Info("SceneLoad: ignored, " + loading_->name + " is still loading");
    return;
  }
  StartRoutine(SceneLoadStart());
}

engine::Routine SceneLoad::SceneLoadStart() {
  // Kept in the member, not in a local, so that Active can test isDone and name the scene.
  loading_ = engine::World::Current()->LoadSceneAsync(sceneName, engine::LoadMode::Single);
  co_await engine::WaitFor(loading_);
}

void SceneLoad::Reflect(engine::Reflector<SceneLoad>& r) {
  r.Field("sceneName", &SceneLoad::sceneName).NonEmpty();
  r.Method("Active", &SceneLoad::Active);
}

}  // namespace CorvaneNS
