#pragma once
// The language control: shows the language's name ("KOREAN" or "English"), switches
// between the two languages (loading the table each time) and stores the choice.
#include "platform/engine/Engine.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class LanguageSelect : public engine::Component {
 public:
  // Korean stays Korean; any other value becomes English.
  void Initialize();
  // To Korean from anything but Korean, else to English. Does not store the choice.
  void LanguageSetting();
  // The preference "Language": 1 for English, 0 otherwise.
  void Save();

  static void Reflect(engine::Reflector<LanguageSelect>& r);

 private:
  void Show(bool english);

  engine::Ref<engine::Text> languageText;
};

}  // namespace Tarvessa_Mirelow
