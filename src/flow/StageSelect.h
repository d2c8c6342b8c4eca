#pragma once
// The stage-select panel: lock covers (position i covers stage i + 1), entering a
// chosen unlocked stage, and opening one more stage after a clear. Within one stage
// run only the first clear opens a stage and saves; a switch asked for while an
// earlier one is still loading, or a stage below 1, is ignored with a log line; a
// stage whose scene file is not there yet fires missingStageEvent instead.
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageSelect : public engine::Component {
 public:
  void OnEnable() override { StageInitalize(); }
  // Hides the covers of stages 1 to clearStage; covers are never shown again.
  void StageInitalize();
  // Raises clearStage to at least currentStage + 1 (hiding that stage's cover when
  // it opens now), then saves.
  void ClearStageOpen();
  // For an unlocked stage: SceneLoadEvent, unload, currentStage = value, save, load,
  // SceneInitialize.
  void SceneLoad(int value);

  static void Reflect(engine::Reflector<StageSelect>& r);

 private:
  void HideLock(int32_t position);

  engine::SceneEvent SceneLoadEvent;
  engine::SceneEvent missingStageEvent;
  std::vector<engine::Ref<engine::GameObject>> stageLock;
};

}  // namespace Tarvessa_Mirelow
