/*
 * Fires a scene event on the frame the game state's language value changes, comparing it with the
 * values recorded before.
 */
#include "text/LanguageEventTrigger.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void LanguageEventTrigger::Start() {
  // Both fields start equal, so the opening language fires no event; without game data both stay
  // 0.
  if (GameDataManager* data = ReachGameData(this, "read the language")) first_ = last_ = int32_t(data->language);
  for (size_t id = 0; id < startLanguageObjects.size(); ++id)
    if (engine::GameObject* o = startLanguageObjects[id].Get()) o->SetActive(int32_t(id) == first_);
}

void LanguageEventTrigger::Update() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data || int32_t(data->language) == last_) return;
  last_ = int32_t(data->language);
  (last_ == first_ ? startLanguageEvent : otherLanguageEvent).Invoke();
}

}  // namespace Tarvessa_Mirelow
