/*
 * Keeps the lock covers in step with clearStage and switches to a chosen stage. Progress lives in
 * the game data and the run's single unlock in StageSwitch, so this component holds only covers
 * and events.
 */
#include "flow/StageSelect.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

// Positions outside the list are skipped, so clearStage may exceed the number of covers.
void StageSelect::HideLock(int32_t position) {
  if (position < 0 || size_t(position) >= stageLock.size()) return;
  if (engine::GameObject* lock = stageLock[position].Get()) lock->SetActive(false);
}

void StageSelect::StageInitalize() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  for (int32_t i = 0; i < data->clearStage; ++i) HideLock(i);
}

void StageSelect::ClearStageOpen() {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  // TakeUnlock comes last because it uses up the run's unlock, which must not happen when the data
  // is out of reach.
  if (!data || !stages || !stages->TakeUnlock()) return;
  // A clear of stage S opens S + 1 and nothing past it: replaying a cleared stage
  // opens nothing new.
  int32_t opens = data->currentStage + 1;
  if (data->clearStage < opens) {
    // Covers count from 0, so position currentStage is the next stage's cover: clearing stage 3
    // hides position 3, that of stage 4.
    HideLock(data->currentStage);
    data->clearStage = opens;
  }
  SaveRecord(this);
}

void StageSelect::SceneLoad(int value) {
  GameDataManager* data = ReachGameData(this, nullptr);
  StageSwitch* stages = StageSwitch::Get();
  if (!data || !stages || value > data->clearStage) return;
  if (value < 1) {
    engine::Log::Info("StageSelect.SceneLoad: ignored, there is no stage " + std::to_string(value));
    return;
  }
  if (stages->Busy("StageSelect.SceneLoad")) return;
  if (!StageSwitch::HasStage(value)) {
    engine::Log::Info("StageSelect.SceneLoad: " + StageSwitch::SceneName(value) + " is not there yet");
    missingStageEvent.Invoke();
    return;
  }
  // Fired only after every refusal has been ruled out, and before the old stage starts to unload.
  SceneLoadEvent.Invoke();
  stages->UnloadStages();
  data->currentStage = value;
  SaveRecord(this);
  stages->LoadStage(value);
  if (MainScene* main = ReachMainScene(this, nullptr)) main->SceneInitialize();
}

void StageSelect::Reflect(engine::Reflector<StageSelect>& r) {
  r.Field("SceneLoadEvent", &StageSelect::SceneLoadEvent);
  r.Field("stageLock", &StageSelect::stageLock);
  r.Field("missingStageEvent", &StageSelect::missingStageEvent);
  r.Method("StageInitalize", &StageSelect::StageInitalize);
  r.Method("ClearStageOpen", &StageSelect::ClearStageOpen);
  r.Method("SceneLoad", &StageSelect::SceneLoad);
}

}  // namespace Tarvessa_Mirelow
