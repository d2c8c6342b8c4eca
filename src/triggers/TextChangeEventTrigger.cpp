#include "triggers/TextChangeEventTrigger.h"

namespace Tarvessa_Mirelow {

void TextChangeEventTrigger::ChangeText(std::string value) {
  SetText(std::move(value));
  Active();
}

void TextChangeEventTrigger::RemoveText() {
  SetText("");
  Finish();
}

void TextChangeEventTrigger::SetText(std::string value) {
  engine::Text* text = targetText.Get();
  if (missing_.Check(text != nullptr, this, "targetText")) text->text = std::move(value);
}

}  // namespace Tarvessa_Mirelow
