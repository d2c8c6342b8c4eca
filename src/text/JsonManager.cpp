#include "text/JsonManager.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "platform/store/Resources.h"
#include "text/LanguageChangeHelper.h"

namespace Tarvessa_Mirelow {

void JsonManager::LanguageSelect(const char* table, const LanguageEntry* language) {
  textData = engine::LoadText(table);
  if (!textData) {
    engine::Log::Error(std::string("JsonManager: no text table \"") + table + "\"");
    return;
  }
  std::string error;
  DataArray parsed;
  if (!DataArray::FromJsonText(*textData, &parsed, &error)) {
    engine::Log::Error(std::string("JsonManager: text table \"") + table + "\" " + error);
    return;
  }
  dataArray = std::move(parsed);
  GameDataManager* data = ReachGameData(this, nullptr);
  MainScene* main = ReachMainScene(this, nullptr);
  // In the lobby no main scene runs yet: the table is loaded, and the main scene
  // shows its texts when it starts.
  if (!main) return;
  LanguageChangeHelper* helper = main->GetLanguageChange();
  if (!helper) {
    engine::Log::Error("JsonManager: no main scene with a LanguageChangeHelper is registered; the hint is not shown");
    return;
  }
  int32_t stage = data ? data->currentStage : -1;
  if (stage < 0 || size_t(stage) >= dataArray.data.size()) {
    engine::Log::Error(std::string("JsonManager: text table \"") + table + "\" has no entry for stage " +
                       std::to_string(stage));
    return;
  }
  // The hint first, as it always was; then the band's question and the clear
  // panel's explanation from the same entry.
  const Data& entry = dataArray.data[stage];
  if (!language)
    for (const LanguageEntry& l : Languages::Current().languages)
      if (l.table == table) language = &l;
  helper->SetFont(language ? language->font : "");
  helper->SetHintText(entry.hint);
  helper->SetInformationText(entry.quizInformaion);
  helper->SetExplanationText(entry.explanation);
}

void JsonManager::Reflect(engine::Reflector<JsonManager>& r) {
  r.Method("KoreanLanguageSelect", &JsonManager::KoreanLanguageSelect);
  r.Method("EnglishLanguageSelect", &JsonManager::EnglishLanguageSelect);
}

}  // namespace Tarvessa_Mirelow
