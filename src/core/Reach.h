#pragma once
// The registry's shared state, looked up at the moment of use: each is none when the
// registry, its managers or the registered component are not there.
#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"

namespace Tarvessa_Mirelow {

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

}  // namespace Tarvessa_Mirelow
