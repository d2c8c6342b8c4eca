/*
 * Creates the four managers as components on the registry's own object and hands them out through
 * getters. Initialize and SystemStart both end in Allocate, which discards the current set and
 * adds a fresh one, so a pointer taken from a getter must not be kept across either call.
 */
#include "core/MainSystem.h"

#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "text/JsonManager.h"

namespace Tarvessa_Mirelow {
namespace {
template <class T>
void DestroyManager(const engine::Ref<T>& slot) {
  // An empty slot, as on the first Allocate, is skipped.
  if (T* old = slot.Get()) engine::Destroy(old);
}
}  // namespace

GameDataManager* MainSystem::GameDataManager() const { return gameData_.Get(); }
MainSceneManager* MainSystem::MainSceneManager() const { return mainSceneManager_.Get(); }
JsonManager* MainSystem::JsonManager() const { return jsonManager_.Get(); }
DatabaseManager* MainSystem::DatabaseManager() const { return databaseManager_.Get(); }

void MainSystem::Allocate() {
  // Earlier managers go at the end of the frame; the properties name the new ones now.
  DestroyManager(gameData_);
  DestroyManager(mainSceneManager_);
  DestroyManager(jsonManager_);
  DestroyManager(databaseManager_);
  engine::GameObject* o = gameObject();
  // The old component can still sit on this object until the frame ends, so the slot, not a lookup
  // by type, tells which manager counts.
  gameData_ = o->AddComponent<Tarvessa_Mirelow::GameDataManager>();
  mainSceneManager_ = o->AddComponent<Tarvessa_Mirelow::MainSceneManager>();
  jsonManager_ = o->AddComponent<Tarvessa_Mirelow::JsonManager>();
  databaseManager_ = o->AddComponent<Tarvessa_Mirelow::DatabaseManager>();
}

void MainSystem::Reflect(engine::Reflector<MainSystem>& r) {
  r.Method("Initialize", &MainSystem::Initialize);
  r.Method("SystemStart", &MainSystem::SystemStart);
}

}  // namespace Tarvessa_Mirelow
