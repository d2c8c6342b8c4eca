/*
 * Binds the state record's fields and its Initialize to the names by which the engine's reflection
 * knows them.
 */
#include "core/GameDataManager.h"

namespace Tarvessa_Mirelow {

void GameDataManager::Reflect(engine::Reflector<GameDataManager>& r) {
  // The strings are independent of the members: renaming a member leaves its reflected name
  // unchanged until the string is edited too.
  r.Field("currentStage", &GameDataManager::currentStage);
  r.Field("clearStage", &GameDataManager::clearStage);
  r.Field("hint", &GameDataManager::hint);
  r.Field("language", &GameDataManager::language);
  r.Field("soundVolume", &GameDataManager::soundVolume);
  r.Field("bgmVolume", &GameDataManager::bgmVolume);
  r.Field("vibration", &GameDataManager::vibration);
  r.Field("timePause", &GameDataManager::timePause);
  r.Field("userId", &GameDataManager::userId);
  r.Field("failCount", &GameDataManager::failCount);
  r.Method("Initialize", &GameDataManager::Initialize);
}

}  // namespace Tarvessa_Mirelow
