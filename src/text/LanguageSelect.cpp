/*
 * Shows and switches the language, which is held by GameDataManager and not by this component.
 * Initialize and LanguageSetting each reduce the current value to a yes or no for English, and
 * Show writes it back, reloads the stage texts and updates the label. Save stores the preference
 * separately, so a switch is not kept until it is called.
 */
#include "text/LanguageSelect.h"

#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "text/JsonManager.h"

namespace Tarvessa_Mirelow {
namespace {
using Language = GameDataManager::Language;
}

void LanguageSelect::Show(bool english) {
  GameDataManager* data = ReachGameData(this, nullptr);
  MainSystem* registry = MainSystem::Instance();
  Tarvessa_Mirelow::JsonManager* json = registry ? registry->JsonManager() : nullptr;
  if (!data) return;
  data->language = english ? Language::English : Language::Korean;
  // Without a JsonManager the language and the label still change; only the stage texts are not
  // reloaded.
  if (json) english ? json->EnglishLanguageSelect() : json->KoreanLanguageSelect();
  if (engine::Text* t = languageText.Get()) t->SetText(english ? "English" : "KOREAN");
}

void LanguageSelect::Initialize() {
  if (GameDataManager* data = ReachGameData(this, nullptr)) Show(data->language != Language::Korean);
}

void LanguageSelect::LanguageSetting() {
  // The test is true for Korean, so Show(true) moves to English; from English it is false and
  // Show(false) moves to Korean.
  if (GameDataManager* data = ReachGameData(this, nullptr)) Show(data->language == Language::Korean);
}

void LanguageSelect::Save() {
  if (GameDataManager* data = ReachGameData(this, nullptr))
    engine::Services::Get().prefs().SetInt("Language", data->language == Language::English ? 1 : 0);
}

void LanguageSelect::Reflect(engine::Reflector<LanguageSelect>& r) {
  r.Field("languageText", &LanguageSelect::languageText).Required();
  r.Method("Initialize", &LanguageSelect::Initialize);
  r.Method("LanguageSetting", &LanguageSelect::LanguageSetting);
  r.Method("Save", &LanguageSelect::Save);
}

}  // namespace Tarvessa_Mirelow
