/*
 * Shows a piece of scene text in the current language and checks how such texts are set up in
 * scenes. Show takes the key path when key is set and otherwise switches the two objects. ShowKey
 * remembers the language it last handled, so repeated calls return early until the language
 * changes. CheckTextScene works apart from the running component, on the scene's JSON nodes.
 */
#include "text/text.h"

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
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
    // Marked as shown here too, so the missing Text is reported once and not again on later
    // frames.
    shown_ = true, language_ = language;
    return;
  }
  // The scene's font is saved before the first overwrite, so a language without a font gets it
  // back after one that has its own.
  if (!fontKept_) sceneFont_ = label->font, fontKept_ = true;
  const Languages& languages = Languages::Current();
  const std::string* words = languages.Text(language, key);
  std::string shown = words ? *words : "";
  // The 8 is the length of "{stages}"; the digits put in cannot form a new placeholder, so the
  // loop ends.
  for (size_t at; (at = shown.find("{stages}")) != std::string::npos;)
    shown.replace(at, 8, std::to_string(StageSwitch::LastStage()));
  label->SetText(std::move(shown));
  const LanguageEntry* entry = languages.Find(language);
  label->font = entry && !entry->font.empty() ? entry->font : sceneFont_;
  shown_ = true, language_ = language;
}

void CheckTextScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& o : data.objects)
    for (const engine::ComponentData& c : o.components) {
      if (c.type->name != "text") continue;
      const nlohmann::json& node = *c.node;
      // An empty or non-string key counts as unset: a full pair beside it is accepted, half a pair
      // is reported.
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
