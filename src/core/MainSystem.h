#pragma once
// The application-wide registry: one per run, on an object that survives every
// scene switch, owning the four managers through which components reach shared state.
#include "core/GenericSingleton.h"

namespace Tarvessa_Mirelow {

class GameDataManager;
class MainSceneManager;
class JsonManager;
class DatabaseManager;

class MainSystem : public GenericSingleton<MainSystem> {
 public:
  // The managers; none until the first SystemStart or Initialize.
  Tarvessa_Mirelow::GameDataManager* GameDataManager() const;
  Tarvessa_Mirelow::MainSceneManager* MainSceneManager() const;
  Tarvessa_Mirelow::JsonManager* JsonManager() const;
  Tarvessa_Mirelow::DatabaseManager* DatabaseManager() const;

  // Both replace all four managers with new ones (the state starts from its defaults).
  void Initialize() { Allocate(); }
  void SystemStart() { Allocate(); }

  static void Reflect(engine::Reflector<MainSystem>& r);

 private:
  void Allocate();

  engine::Ref<Tarvessa_Mirelow::GameDataManager> gameData_;
  engine::Ref<Tarvessa_Mirelow::MainSceneManager> mainSceneManager_;
  engine::Ref<Tarvessa_Mirelow::JsonManager> jsonManager_;
  engine::Ref<Tarvessa_Mirelow::DatabaseManager> databaseManager_;
};

}  // namespace Tarvessa_Mirelow
