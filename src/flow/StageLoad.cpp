/*
 * Drives stage changes from the stored currentStage, using StageSwitch for the scenes and
 * MainScene for the reset after a switch. Both switching methods first turn away a request while a
 * load is under way, then unload, load and initialize in that order. The two Check methods switch
 * nothing and only fire events.
 */
#include "flow/StageLoad.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

// The first load has nothing to unload, so it skips the Busy test, and it leaves out
// SceneInitialize.
void StageLoad::Start() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (data && stages) stages->LoadStage(data->currentStage);
}

void StageLoad::NextStageLoad() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (!data || !stages || stages->Busy("NextStageLoad")) return;
  if (StageSwitch::IsLast(data->currentStage)) {
    engine::Log::Info("NextStageLoad: stage " + std::to_string(data->currentStage) + " is the last stage");
    lastStageEvent.Invoke();
    return;
  }
  // Tested before anything is unloaded or changed, so a missing scene leaves the stage and the
  // record as they were.
  if (!NextStageThere("NextStageLoad", data->currentStage)) return;
  stages->UnloadStages();
  data->currentStage += 1;
  // Only ever raised: moving from 4 to 5 lifts a clearStage of 4 to 5, but leaves 9 at 9.
  if (data->clearStage < data->currentStage) data->clearStage = data->currentStage;
  SaveRecord(this);  // a restart comes back to the stage moved to
  stages->LoadStage(data->currentStage);
  if (MainScene* main = ReachMainScene(this, nullptr)) main->SceneInitialize();
}

void StageLoad::CurrentStageLoad() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (!data || !stages || stages->Busy("CurrentStageLoad")) return;
  stages->UnloadStages();
  stages->LoadStage(data->currentStage);
  if (MainScene* main = ReachMainScene(this, nullptr)) main->SceneInitialize();
}

void StageLoad::NextStageCheck() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  // The last stage passes too, so that a following NextStageLoad can reach its lastStageEvent.
  if (StageSwitch::IsLast(data->currentStage) || NextStageThere("NextStageCheck", data->currentStage))
    nextStageEvent.Invoke();
}

void StageLoad::LastStageCheck() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (data && StageSwitch::IsLast(data->currentStage)) lastStageClearEvent.Invoke();
}

bool StageLoad::NextStageThere(const char* what, int32_t current) {
  // With 12 stages, 12 returns true without a look for Stage13, so the end of the list is not
  // reported as a missing stage.
  if (StageSwitch::IsLast(current) || StageSwitch::HasStage(current + 1)) return true;
  engine::Log::Info(std::string(what) + ": " + StageSwitch::SceneName(current + 1) +
                    " is not there yet; staying on stage " + std::to_string(current));
  missingStageEvent.Invoke();
  return false;
}

void StageLoad::Reflect(engine::Reflector<StageLoad>& r) {
  r.Field("nextStageEvent", &StageLoad::nextStageEvent);
  r.Field("missingStageEvent", &StageLoad::missingStageEvent);
  r.Field("lastStageEvent", &StageLoad::lastStageEvent);
  r.Field("lastStageClearEvent", &StageLoad::lastStageClearEvent);
  r.Method("NextStageLoad", &StageLoad::NextStageLoad);
  r.Method("CurrentStageLoad", &StageLoad::CurrentStageLoad);
  r.Method("NextStageCheck", &StageLoad::NextStageCheck);
  r.Method("LastStageCheck", &StageLoad::LastStageCheck);
}

}  // namespace Tarvessa_Mirelow
