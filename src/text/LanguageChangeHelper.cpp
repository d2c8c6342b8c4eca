/*
 * Connects the stage display to the table loader. HintSetting only chooses the language; the
 * JsonManager then loads that table and calls the three setters on the helper of the registered
 * main scene, so the texts do not return through HintSetting itself.
 */
#include "text/LanguageChangeHelper.h"

#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "text/JsonManager.h"

namespace Tarvessa_Mirelow {

void LanguageChangeHelper::HintSetting() {
  MainSystem* registry = MainSystem::Instance();
  GameDataManager* data = ReachGameData(this, nullptr);
  Tarvessa_Mirelow::JsonManager* json = registry ? registry->JsonManager() : nullptr;
  // Both are needed: the game data names the language and the JsonManager loads it. Without
  // either, the texts on screen stay as they are.
  if (!data || !json) return;
  if (data->language == GameDataManager::Language::English) json->EnglishLanguageSelect();
  else if (data->language == GameDataManager::Language::Korean) json->KoreanLanguageSelect();
}

void LanguageChangeHelper::Reflect(engine::Reflector<LanguageChangeHelper>& r) {
  r.Field("hint", &LanguageChangeHelper::hint);
  r.Field("information", &LanguageChangeHelper::information);
  r.Field("explanation", &LanguageChangeHelper::explanation);
  r.Method("SetHintText", &LanguageChangeHelper::SetHintText);
  r.Method("SetInformationText", &LanguageChangeHelper::SetInformationText);
  r.Method("SetExplanationText", &LanguageChangeHelper::SetExplanationText);
  r.Method("HintSetting", &LanguageChangeHelper::HintSetting);
}

}  // namespace Tarvessa_Mirelow
