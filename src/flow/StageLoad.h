#pragma once
// Loads the current stage's scene on top of the main scene before the first frame;
// moves on to the next stage; reloads the current one. A switch asked for while an
// earlier one is still loading is ignored (it only logs), and there is no stage
// after the last (StageSwitch::LastStage): a move on from the last stage logs and
// fires lastStageEvent (the main scene shows the ending), so a clear panel's next or
// a paid skip there is not lost. Moving on saves the record (a restart comes back to
// the stage moved to); a reload does not.
// A next stage whose scene file is not there is not switched to: the current stage
// stays, and missingStageEvent tells the player.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageLoad : public engine::Component {
 public:
  void Start() override;
  // Unload the stage, currentStage + 1, raise clearStage to it, save, load, SceneInitialize.
  void NextStageLoad();
  // Unload and load the current stage again, SceneInitialize. No state changes.
  void CurrentStageLoad();
  // Asks before a move to the next stage (a paid skip): nextStageEvent when the next
  // stage is there to load, or this is the last stage; missingStageEvent otherwise.
  void NextStageCheck();
  // After a clear: lastStageClearEvent when the stage cleared is the last stage (the
  // main scene goes on to the ending); nothing on any other stage.
  void LastStageCheck();

  static void Reflect(engine::Reflector<StageLoad>& r);

 private:
  // False, with a log line and missingStageEvent, when the stage after the current
  // one is below the last stage and has no scene file.
  bool NextStageThere(const char* what, int32_t current);

  engine::SceneEvent nextStageEvent;
  engine::SceneEvent missingStageEvent;
  engine::SceneEvent lastStageEvent;
  engine::SceneEvent lastStageClearEvent;
};

}  // namespace Tarvessa_Mirelow
