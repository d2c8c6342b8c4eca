/*
 * Sets up the main scene in a fixed order, then gates its clear and fail events. The outcome of a
 * run is kept in StageSwitch: TryClear and Fail ask it first, mark it, and only then fire. A
 * cleared run therefore refuses both, while a failed one refuses only clears. With no StageSwitch
 * the events fire ungated. The getters read what Start filled in, so they have nothing to give
 * before it.
 */
#include "flow/MainScene.h"

#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "flow/ObjectPooling.h"
#include "flow/StageSwitch.h"
#include "hints_ads/ADManager.h"
#include "hints_ads/HintCheckHelper.h"
#include "text/LanguageChangeHelper.h"

namespace Tarvessa_Mirelow {
namespace {
GameDataManager* GameData() {
  MainSystem* registry = MainSystem::Instance();
  return registry ? registry->GameDataManager() : nullptr;
}
}  // namespace

void MainScene::Start() {
  // Signing up comes first, so whatever the later steps set off can already reach this scene
  // through the registry.
  if (MainSystem* registry = MainSystem::Instance())
    if (Tarvessa_Mirelow::MainSceneManager* slot = registry->MainSceneManager()) slot->SignupMainScene(this);
  languageChange = gameObject()->GetComponent<LanguageChangeHelper>();
  hintCheck = gameObject()->GetComponent<HintCheckHelper>();
  ad = gameObject()->GetComponent<ADManager>();
  engine::World::Current()->SetPausableScenes(
      [](const engine::Scene& scene) { return StageSwitch::IsStageScene(scene.name()); });
  Initialize();
  // Done before the event, so its listeners do not meet the previous scene's outcome; Existing()
  // is enough, as without a StageSwitch there is nothing to forget.
  if (StageSwitch* stages = StageSwitch::Existing()) stages->ForgetOutcome();
  sceneInitializeEvent.Invoke();
}

void MainScene::Initialize() {
  for (ObjectPooling* pool : gameObject()->GetComponentsInChildren<ObjectPooling>(false)) objectPoolings.push_back(pool);
  // Names must be unique and non-empty; a bad one is reported and left unnamed,
  // so the other pools still register and the stage still starts.
  for (size_t i = 0; i < objectPoolings.size(); ++i) {
    ObjectPooling* pool = objectPoolings[i].Get();
    const std::string& name = pool->GetObjectName();
    if (name.empty()) {
      engine::Log::Error(gameObject()->Path() + ":MainScene: the pool on " + pool->gameObject()->Path() +
                         " has no objectName; it cannot be asked for");
      continue;
    }
    // emplace leaves an entry already there untouched, which is how the first pool keeps the name.
    // The value is an index into objectPoolings, where skipped pools keep their place: names "a",
    // "" and "b" give a = 0 and b = 2.
    auto [it, added] = poolingNames.emplace(name, int32_t(i));
    if (!added)
      engine::Log::Error(gameObject()->Path() + ":MainScene: the pool on " + pool->gameObject()->Path() +
                         " is named \"" + name + "\" like the one on " +
                         objectPoolings[it->second]->gameObject()->Path() + "; the first keeps the name");
  }
}

bool MainScene::TryClear() {
  StageSwitch* stages = StageSwitch::Get();
  if (stages && stages->RunFailed()) {
    engine::Log::Info(gameObject()->Path() +
                      ":MainScene: clear ignored, this stage run has failed (a restart clears again)");
    return false;
  }
  if (stages && stages->RunCleared()) {
    engine::Log::Info(gameObject()->Path() + ":MainScene: clear ignored, this stage run has cleared already");
    return false;
  }
  // Marked before the event fires, so a listener that calls Clear or Fail again is refused.
  if (stages) stages->MarkRunCleared();
  ++clearCount_;
  clearEvent.Invoke();
  return true;
}

bool MainScene::RunCleared() {
  StageSwitch* stages = StageSwitch::Existing();  // none yet: nothing has cleared
  return stages && stages->RunCleared();
}

void MainScene::Fail() {
  StageSwitch* stages = StageSwitch::Get();
  if (stages && stages->RunCleared()) {
    engine::Log::Info(gameObject()->Path() + ":MainScene: fail ignored, this stage run has cleared");
    return;
  }
  // Only a cleared run is turned away above, so a second failure in the same run fires failEvent
  // again.
  if (stages) stages->MarkRunFailed();
  failEvent.Invoke();
}

void MainScene::TimeStop() {
  // The flag needs the game state and is skipped without it; the world's pause happens either way,
  // under the reason TimeStart later resumes.
  if (GameDataManager* data = GameData()) data->timePause = true;
  engine::World::Current()->Pause(kTimeStopReason);
}

void MainScene::TimeStart() {
  if (GameDataManager* data = GameData()) data->timePause = false;
  engine::World::Current()->Resume(kTimeStopReason);
}

ObjectPooling* MainScene::GetObjectPooling(const std::string& name) const {
  auto it = poolingNames.find(name);
  if (it == poolingNames.end()) {
    engine::Log::Error(gameObject()->Path() + ":MainScene: no object pool named \"" + name + "\"");
    return nullptr;
  }
  // Can still be null when the pool has been destroyed since Start, as the name stays in the map.
  return objectPoolings[it->second].Get();
}

LanguageChangeHelper* MainScene::GetLanguageChange() const { return languageChange.Get(); }
HintCheckHelper* MainScene::GetHintCheck() const { return hintCheck.Get(); }
ADManager* MainScene::GetADManager() const { return ad.Get(); }

void MainScene::Reflect(engine::Reflector<MainScene>& r) {
  r.Field("clearEvent", &MainScene::clearEvent);
  r.Field("failEvent", &MainScene::failEvent);
  r.Field("sceneInitializeEvent", &MainScene::sceneInitializeEvent);
  r.Method("Clear", &MainScene::Clear);
  r.Method("Fail", &MainScene::Fail);
  r.Method("TimeStop", &MainScene::TimeStop);
  r.Method("TimeStart", &MainScene::TimeStart);
  r.Method("SceneInitialize", &MainScene::SceneInitialize);
}

}  // namespace Tarvessa_Mirelow
