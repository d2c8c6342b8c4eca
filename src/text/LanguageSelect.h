#pragma once
// The language control: shows the language's name from the languages table
// (Languages.h: "KOREAN", "English", ...), goes to the next language of the table
// (loading its stage text table each time) and stores the choice.
#include "platform/engine/Engine.h"
#include "platform/view/Text.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {

class LanguageSelect : public engine::Component {
 public:
  // A language of the table stays; any other value becomes the fallback (English).
  void Initialize();
  // To the next language of the table, after the last the first; from a value not
  // in the table, the first (Korean). Does not store the choice.
  void LanguageSetting();
  // The preference "Language": the language's id (Korean 0, English 1, ...).
  void Save();

  static void Reflect(engine::Reflector<LanguageSelect>& r);

 private:
  void Show(const LanguageEntry* language);

  engine::Ref<engine::Text> languageText;
};

}  // namespace Tarvessa_Mirelow
