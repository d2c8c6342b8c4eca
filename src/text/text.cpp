/*
 * Switches one of two objects on and the other off by the current language; without game data both
 * stay as they are.
 */
#include "text/text.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void text::Show() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  bool korean = data->language == GameDataManager::Language::Korean;
  if (engine::GameObject* o = text1.Get()) o->SetActive(korean);
  if (engine::GameObject* o = text2.Get()) o->SetActive(!korean);
}

}  // namespace Tarvessa_Mirelow
