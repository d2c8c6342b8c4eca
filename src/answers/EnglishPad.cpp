#include "answers/EnglishPad.h"

namespace Tarvessa_Mirelow {
namespace {
void SetShown(const engine::Ref<engine::GameObject>& letter, bool shown) {
  if (engine::GameObject* o = letter.Get()) o->SetActive(shown);
}
}  // namespace

void EnglishPad::Up() { Turn(+1); }
void EnglishPad::Down() { Turn(-1); }

void EnglishPad::Turn(int step) {
  int n = int(text.size());
  if (n == 0) return;
  // A count the wheel never set (scene data) still lands on a letter.
  if (count >= 0 && count < n) SetShown(text[count], false);
  if (step > 0) count = count < n - 1 ? count + 1 : 0;
  else count = count > 0 ? count - 1 : n - 1;
  if (count >= n) count = n - 1;
  SetShown(text[count], true);
  AnswerCheck();
}

void EnglishPad::AnswerCheck() {
  if (count == answer) successEvent.Invoke();
  else failEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
