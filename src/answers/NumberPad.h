#pragma once
// Digit keys build a whole number, Delete takes the last key back, AnswerCheck
// compares it with `answer`. NumberInput fires inputEvent first, taken key or
// not; the entry stops growing once the number passes 10,000,000 (8 digits).
// A right answer runs the main scene's Clear() before clearEvent (no clearEvent when the
// main scene refuses the clear of a failed stage run).
#include <vector>

#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class NumberPad : public engine::Component {
 public:
  // A value outside 0..9 is not a key: one error line, nothing entered.
  void NumberInput(int value);
  void Delete();
  void AnswerCheck();

  static void Reflect(engine::Reflector<NumberPad>& r) {
    r.Field("text", &NumberPad::text).Required();
    r.Field("answer", &NumberPad::answer);
    r.Field("clearEvent", &NumberPad::clearEvent);
    r.Field("failEvent", &NumberPad::failEvent);
    r.Field("inputEvent", &NumberPad::inputEvent);
    r.Method("NumberInput", &NumberPad::NumberInput);
    r.Method("Delete", &NumberPad::Delete);
    r.Method("AnswerCheck", &NumberPad::AnswerCheck);
  }

 private:
  void ShowNumber();

  int32_t number = 0;
  int32_t lastNumberCount = 0;
  std::vector<int32_t> lastNumbers;
  engine::Ref<engine::Text> text;
  int32_t answer = 0;
  engine::SceneEvent clearEvent;
  engine::SceneEvent failEvent;
  engine::SceneEvent inputEvent;
};

}  // namespace Tarvessa_Mirelow
