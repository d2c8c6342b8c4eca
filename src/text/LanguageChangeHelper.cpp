/*
 * Connects the current language to the stage texts on screen. HintSetting turns the game state's
 * language value into an entry of the languages table and hands it to the JsonManager, which loads
 * the texts and puts them into the registered main scene's display. SetFont changes the elements'
 * font and leaves their wording alone.
 */
#include "text/LanguageChangeHelper.h"

#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "text/JsonManager.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {

void LanguageChangeHelper::HintSetting() {
  MainSystem* registry = MainSystem::Instance();
  GameDataManager* data = ReachGameData(this, nullptr);
  Tarvessa_Mirelow::JsonManager* json = registry ? registry->JsonManager() : nullptr;
  if (!data || !json) return;
  if (const LanguageEntry* language = Languages::Current().Find(int32_t(data->language))) json->Select(*language);
}

void LanguageChangeHelper::SetFont(const std::string& font) {
  // An element whose reference resolves to null is skipped, and the others still get the font.
  for (const auto* element : {&hint, &information, &explanation})
    if (engine::Text* t = element->Get()) t->font = font;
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
