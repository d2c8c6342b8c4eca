#pragma once
// The registry's loader of the per-language stage text tables ("Korean", "English",
// ..., packaged text resources named by the languages table). Each operation loads
// and parses its table afresh and puts the current stage's hint, then its question
// and its explanation, into the registered main scene's text display, in the
// language's font.
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "text/DataArray.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {

class JsonManager : public engine::Component {
 public:
  void KoreanLanguageSelect() { LanguageSelect("Korean"); }
  void EnglishLanguageSelect() { LanguageSelect("English"); }
  // The same with the table of `language`.
  void Select(const LanguageEntry& language) { LanguageSelect(language.table.c_str(), &language); }

  // The table last parsed (tests, tools).
  const DataArray& table() const { return dataArray; }
  bool hasText() const { return textData.has_value(); }

  static void Reflect(engine::Reflector<JsonManager>& r);

 private:
  // Load, parse, then show the entry at position currentStage (in the font of
  // `language`, else of the language whose table it is). A missing or bad table, a
  // missing entry or no registered main scene: an error line, nothing shown.
  void LanguageSelect(const char* table, const LanguageEntry* language = nullptr);

  std::optional<std::string> textData;
  DataArray dataArray;
};

}  // namespace Tarvessa_Mirelow
