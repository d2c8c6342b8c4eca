/*
 * Turns the stay's slips into stars; with no StageSwitch the clear counts as flawless.
 */
#include "flow/ClearStars.h"

#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

int32_t StarsFor(int32_t wrongTries, int32_t hints) {
  // Widened first, so two large counts cannot overflow; 1 and 1 give 2, one star.
  int64_t slips = int64_t(wrongTries) + hints;
  return slips <= 0 ? 3 : slips == 1 ? 2 : 1;
}

void ClearStars::Show() {
  StageSwitch* stages = StageSwitch::Get();
  int32_t stars = stages ? StarsFor(stages->WrongTries(), stages->Hints()) : 3;
  for (size_t i = 0; i < earned.size(); ++i)
    if (engine::GameObject* star = earned[i].Get()) star->SetActive(int32_t(i) < stars);
}

}  // namespace Tarvessa_Mirelow
