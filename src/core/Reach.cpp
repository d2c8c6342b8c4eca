/*
 * Walks from the registry to one slot at the moment of the call, testing each link, so a call made
 * before the managers are filled or during shutdown gives null. A null result goes to Missing,
 * which logs unless the asker passed a null reason. SaveRecord and FailStage build on these
 * lookups and do nothing more when theirs fails.
 */
#include "core/Reach.h"

#include <string>

#include "account/Database.h"
#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "flow/MainScene.h"
#include "hints_ads/HintCheckHelper.h"

namespace Tarvessa_Mirelow {
namespace {
void Missing(const engine::Component* asker, const char* what, const char* why) {
  if (why) ReportError(asker, std::string("no ") + what + " registered to " + why);
}
}  // namespace

void ReportError(const engine::Component* c, std::string_view message) {
  engine::Log::Error(c->gameObject()->Path() + ":" + c->type().name + ": " + std::string(message));
}

GameDataManager* ReachGameData(const engine::Component* asker, const char* why) {
  MainSystem* registry = MainSystem::Instance();
  GameDataManager* data = registry ? registry->GameDataManager() : nullptr;
  if (!data) Missing(asker, "game state", why);
  return data;
}

MainScene* ReachMainScene(const engine::Component* asker, const char* why) {
  MainSystem* registry = MainSystem::Instance();
  MainSceneManager* slot = registry ? registry->MainSceneManager() : nullptr;
  MainScene* scene = slot ? slot->MainScene() : nullptr;
  if (!scene) Missing(asker, "main scene", why);
  return scene;
}

HintCheckHelper* ReachHintCheck(const engine::Component* asker, const char* why) {
  MainSystem* registry = MainSystem::Instance();
  MainSceneManager* slot = registry ? registry->MainSceneManager() : nullptr;
  MainScene* scene = slot ? slot->MainScene() : nullptr;
  HintCheckHelper* hints = scene ? scene->GetHintCheck() : nullptr;
  // `scene` still tells which link broke, so a missing scene and a scene without the controller
  // give different messages.
  if (!hints) Missing(asker, scene ? "hint controller on the main scene" : "main scene", why);
  return hints;
}

Database* ReachDatabase(const engine::Component* asker, const char* why) {
  MainSystem* registry = MainSystem::Instance();
  DatabaseManager* slot = registry ? registry->DatabaseManager() : nullptr;
  Database* record = slot ? slot->Database() : nullptr;
  if (!record) Missing(asker, "record component", why);
  return record;
}

void SaveRecord(const engine::Component* asker) {
  Database* record = ReachDatabase(asker, "save the player's record");
  if (!record) return;
  record->DataSave();
  // The hook is empty until someone assigns it, and calling an empty std::function throws.
  if (OnRecordSave()) OnRecordSave()();
}

std::function<void()>& OnRecordSave() {
  // Built on the first call and returned by reference, so assigning to the result replaces the
  // hook for the rest of the run.
  static std::function<void()> hook;
  return hook;
}

void FailStage(const engine::Component* asker) {
  MainScene* scene = ReachMainScene(asker, "fail the stage");
  // Testing here drops a late failure without the log line that Fail() writes for a cleared run.
  if (scene && !scene->RunCleared()) scene->Fail();
}

}  // namespace Tarvessa_Mirelow
