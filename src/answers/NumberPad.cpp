#include "answers/NumberPad.h"

#include <string>

#include "core/Reach.h"
#include "flow/MainScene.h"
#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void NumberPad::NumberInput(int value) {
  inputEvent.Invoke();
  if (value < 0 || value > 9) {
    ReportError(this, "NumberInput(" + std::to_string(value) + ") is not a key from 0 to 9; ignored");
    return;
  }
  // The test is on the number before the key: entry grows to 8 digits.
  if (number > 10000000) return;
  number = number * 10 + value;
  lastNumbers.push_back(value);
  ++lastNumberCount;
  ShowNumber();
}

void NumberPad::Delete() {
  if (lastNumberCount == 0) return;
  number = (number - lastNumbers[lastNumberCount - 1]) / 10;
  ShowNumber();
  lastNumbers.pop_back();
  --lastNumberCount;
}

void NumberPad::AnswerCheck() {
  if (number != answer) {
    failEvent.Invoke();
    return;
  }
  MainScene* scene = ReachMainScene(this, "clear the stage");
  if (scene && !scene->TryClear()) return;  // a failed run: no clear, no clearEvent
  clearEvent.Invoke();
}

void NumberPad::ShowNumber() {
  if (engine::Text* t = engine::Checked(*this, text)) t->text = std::to_string(number);
}

}  // namespace Tarvessa_Mirelow
