#pragma once
// The registry's shared state, looked up at the moment of use: each is none when the
// registry, its managers or the registered component are not there.
//
// The Reach* forms report the lack: one error line naming the asker and what it needed
// the slot for, so the asker can go on with the rest of its operation. A null `why`
// asks quietly.
#include <functional>
#include <string_view>

#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class HintCheckHelper;

inline GameDataManager* GameData() {
  MainSystem* registry = MainSystem::Instance();
  return registry ? registry->GameDataManager() : nullptr;
}

inline MainScene* RegisteredMainScene() {
  MainSystem* registry = MainSystem::Instance();
  Tarvessa_Mirelow::MainSceneManager* slot = registry ? registry->MainSceneManager() : nullptr;
  return slot ? slot->MainScene() : nullptr;
}

inline Database* RegisteredDatabase() {
  MainSystem* registry = MainSystem::Instance();
  Tarvessa_Mirelow::DatabaseManager* slot = registry ? registry->DatabaseManager() : nullptr;
  return slot ? slot->Database() : nullptr;
}

GameDataManager* ReachGameData(const engine::Component* asker, const char* why);
MainScene* ReachMainScene(const engine::Component* asker, const char* why);
// The registered main scene's hint controller.
HintCheckHelper* ReachHintCheck(const engine::Component* asker, const char* why);

// Asks the registered cloud record component to save the player's record.
void SaveRecord(const engine::Component* asker);
// Called after each save asked for through SaveRecord (tests count saves with it).
std::function<void()>& OnRecordSave();

// One error line "PATH:TYPE: message" about `c`.
void ReportError(const engine::Component* c, std::string_view message);

// The main scene's Fail(), unless that scene declared a clear this frame.
void FailStage(const engine::Component* asker);

}  // namespace Tarvessa_Mirelow
