/*
 * Writes a counter into a text, one step per call and with no clock of its own; without a usable
 * text the count still falls.
 */
#include "answers/TextCountDown.h"

#include <climits>
#include <string>

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void TextCountDown::CountDown() {
  if (engine::Text* t = engine::Checked(*this, targetText)) t->text = std::to_string(count);
  if (count > INT32_MIN) --count;
}

void TextCountDown::Delet() {
  if (engine::Text* t = engine::Checked(*this, targetText)) t->text.clear();
}

}  // namespace Tarvessa_Mirelow
