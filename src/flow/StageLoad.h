#pragma once
// Loads the current stage's scene on top of the main scene before the first frame;
// moves on to the next stage; reloads the current one. A switch asked for while an
// earlier one is still loading is ignored, and there is no stage after 85: both
// only log. Neither operation saves the record.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageLoad : public engine::Component {
 public:
  void Start() override;
  // Unload the stage, currentStage + 1, raise clearStage to it, load, SceneInitialize.
  void NextStageLoad();
  // Unload and load the current stage again, SceneInitialize. No state changes.
  void CurrentStageLoad();

  static void Reflect(engine::Reflector<StageLoad>& r);
};

}  // namespace Tarvessa_Mirelow
