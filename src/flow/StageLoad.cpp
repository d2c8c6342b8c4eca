#include "flow/StageLoad.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

void StageLoad::Start() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (data && stages) stages->LoadStage(data->currentStage);
}

void StageLoad::NextStageLoad() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (!data || !stages || stages->Busy("NextStageLoad")) return;
  if (data->currentStage >= StageSwitch::kLastStage) {
    engine::Log::Info("NextStageLoad: ignored, stage " + std::to_string(data->currentStage) + " is the last stage");
    return;
  }
  stages->UnloadStages();
  data->currentStage += 1;
  if (data->clearStage < data->currentStage) data->clearStage = data->currentStage;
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

void StageLoad::Reflect(engine::Reflector<StageLoad>& r) {
  r.Method("NextStageLoad", &StageLoad::NextStageLoad);
  r.Method("CurrentStageLoad", &StageLoad::CurrentStageLoad);
}

}  // namespace Tarvessa_Mirelow
