#include "core/MainSystem.h"

#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "text/JsonManager.h"

namespace Tarvessa_Mirelow {
namespace {
template <class T>
T* As(const engine::Ref<engine::Component>& r) {
  return static_cast<T*>(r.Get());
}
}  // namespace

GameDataManager* MainSystem::GameDataManager() const { return As<Tarvessa_Mirelow::GameDataManager>(gameData_); }
MainSceneManager* MainSystem::MainSceneManager() const {
  return As<Tarvessa_Mirelow::MainSceneManager>(mainSceneManager_);
}
JsonManager* MainSystem::JsonManager() const { return As<Tarvessa_Mirelow::JsonManager>(jsonManager_); }
DatabaseManager* MainSystem::DatabaseManager() const {
  return As<Tarvessa_Mirelow::DatabaseManager>(databaseManager_);
}

void MainSystem::Allocate() {
  // Earlier managers go at the end of the frame; the properties name the new ones now.
  for (auto* old : {&gameData_, &mainSceneManager_, &jsonManager_, &databaseManager_})
    if (engine::Component* c = old->Get()) engine::Destroy(c);
  engine::GameObject* o = gameObject();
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
