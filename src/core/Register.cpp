/*
 * Enters the registry, the boot component and three of its four managers in the type table;
 * JsonManager is not registered here.
 */
#include "core/Register.h"

#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "core/MainSystemStart.h"

namespace Tarvessa_Mirelow {

void RegisterCore(engine::TypeRegistry& r) {
  r.Register<MainSystem>();
  r.Register<MainSystemStart>();
  r.Register<GameDataManager>();
  r.Register<MainSceneManager>();
  r.Register<DatabaseManager>();
}

}  // namespace Tarvessa_Mirelow
