/*
 * Changes a text and then raises the matching event, which is raised even when Checked yields no
 * text to change.
 */
#include "triggers/TextChangeEventTrigger.h"

#include "platform/engine/FieldCheck.h"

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
  if (engine::Text* text = engine::Checked(*this, targetText)) text->text = std::move(value);
}

}  // namespace Tarvessa_Mirelow
