#include "text/LanguageEventTrigger.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void LanguageEventTrigger::Start() {
  if (GameDataManager* data = ReachGameData(this, "read the language")) first_ = last_ = int32_t(data->language);
}

void LanguageEventTrigger::Update() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data || int32_t(data->language) == last_) return;
  last_ = int32_t(data->language);
  (last_ == first_ ? startLanguageEvent : otherLanguageEvent).Invoke();
}

}  // namespace Tarvessa_Mirelow
