/*
 * Puts a chosen language into effect and stores the choice. Initialize and LanguageSetting both
 * pick an entry of the languages table and pass it to Show, which writes its id to the game state,
 * has the JsonManager load that language's stage texts and updates the label. Save is a separate
 * step that copies the state's value to the preferences; the other two do not store it.
 */
#include "text/LanguageSelect.h"

#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "text/JsonManager.h"

namespace Tarvessa_Mirelow {

void LanguageSelect::Show(const LanguageEntry* language) {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  // Null comes from After or Fallback when the table is empty; the state's language then stays as
  // it was.
  if (!language) return ReportError(this, "no languages (assets/text/languages.json) to choose from");
  data->language = GameDataManager::Language(language->id);
  MainSystem* registry = MainSystem::Instance();
  if (Tarvessa_Mirelow::JsonManager* json = registry ? registry->JsonManager() : nullptr) json->Select(*language);
  if (engine::Text* t = languageText.Get()) {
    t->SetText(language->name);
    t->font = language->font;
  }
}

void LanguageSelect::Initialize() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  const Languages& languages = Languages::Current();
  const LanguageEntry* known = languages.Find(int32_t(data->language));
  Show(known ? known : languages.Fallback());
}

void LanguageSelect::LanguageSetting() {
  if (GameDataManager* data = ReachGameData(this, nullptr)) Show(Languages::Current().After(int32_t(data->language)));
}

void LanguageSelect::Save() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  const LanguageEntry* known = Languages::Current().Find(int32_t(data->language));
  // A value the table does not know is stored as 0.
  engine::Services::Get().prefs().SetInt("Language", known ? known->id : 0);
}

void LanguageSelect::Reflect(engine::Reflector<LanguageSelect>& r) {
  r.Field("languageText", &LanguageSelect::languageText).Required();
  r.Method("Initialize", &LanguageSelect::Initialize);
  r.Method("LanguageSetting", &LanguageSelect::LanguageSetting);
  r.Method("Save", &LanguageSelect::Save);
}

}  // namespace Tarvessa_Mirelow
