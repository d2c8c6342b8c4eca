#include "text/text.h"

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/StageSwitch.h"
#include "platform/store/JsonCheck.h"
#include "platform/view/Text.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {

void text::Show() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  if (!key.empty()) return ShowKey(int32_t(data->language));
  bool korean = data->language == GameDataManager::Language::Korean;
  if (engine::GameObject* o = text1.Get()) o->SetActive(korean);
  if (engine::GameObject* o = text2.Get()) o->SetActive(!korean);
}

void text::ShowKey(int32_t language) {
  if (shown_ && language == language_) return;
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    if (!shown_) ReportError(this, "no Text on this object to show \"" + key + "\" in");
    shown_ = true, language_ = language;
    return;
  }
  if (!fontKept_) sceneFont_ = label->font, fontKept_ = true;
  KeyedWords words = WordsOf(language, key, sceneFont_);
  label->SetText(std::move(words.text));
  label->font = std::move(words.font);
  shown_ = true, language_ = language;
}

KeyedWords WordsOf(int32_t language, std::string_view key, const std::string& otherwise) {
  const Languages& languages = Languages::Current();
  const std::string* words = languages.Text(language, key);
  KeyedWords out{words ? *words : "", otherwise};
  for (size_t at; (at = out.text.find("{stages}")) != std::string::npos;)
    out.text.replace(at, 8, std::to_string(StageSwitch::LastStage()));
  const LanguageEntry* entry = languages.Find(language);
  if (entry && !entry->font.empty()) out.font = entry->font;
  return out;
}

KeyedWords PlayerWords(std::string_view key) {
  // Looked up, not made: a world without the registry has no player yet.
  engine::World* world = engine::World::Current();
  MainSystem* registry = world ? world->FindObjectOfType<MainSystem>() : nullptr;
  const GameDataManager* data = registry ? registry->GameDataManager() : nullptr;
  const LanguageEntry* fallback = Languages::Current().Fallback();
  return WordsOf(data ? int32_t(data->language) : fallback ? fallback->id : 0, key);
}

void CheckTextScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& o : data.objects)
    for (const engine::ComponentData& c : o.components) {
      if (c.type->name != "text") continue;
      const nlohmann::json& node = *c.node;
      bool keyed = node.contains("key") && node["key"].is_string() && !node["key"].get_ref<const std::string&>().empty();
      bool paired = node.contains("text1") || node.contains("text2");
      bool whole = node.contains("text1") && node.contains("text2");
      if (keyed && paired)
        out.push_back(engine::ProblemLine(data.label, c.pointer, "a text shows a key or a pair (text1, text2), not both"));
      else if (!keyed && !whole)
        out.push_back(engine::ProblemLine(data.label, c.pointer + (paired ? "" : "/key"),
                                          paired ? "a pair needs text1 and text2" : "not set (or a pair text1, text2)"));
    }
}

}  // namespace Tarvessa_Mirelow
