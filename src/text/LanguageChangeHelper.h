#pragma once
// The stage text display on the main scene controller's object: the hint, question
// and explanation text elements, and showing the current stage's hint, question
// and explanation in the current language.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class LanguageChangeHelper : public engine::Component {
 public:
  void SetHintText(std::string value) { Set(hint, std::move(value)); }
  void SetInformationText(std::string value) { Set(information, std::move(value)); }
  void SetExplanationText(std::string value) { Set(explanation, std::move(value)); }
  // The font of all three elements ("": the game's text font).
  void SetFont(const std::string& font);
  // The current stage's texts from the table of the current language (a value the
  // languages table does not know: nothing).
  void HintSetting();

  static void Reflect(engine::Reflector<LanguageChangeHelper>& r);

 private:
  static void Set(const engine::Ref<engine::Text>& element, std::string value) {
    if (engine::Text* t = element.Get()) t->SetText(std::move(value));
  }

  engine::Ref<engine::Text> hint;
  engine::Ref<engine::Text> information;
  engine::Ref<engine::Text> explanation;
};

}  // namespace Tarvessa_Mirelow
