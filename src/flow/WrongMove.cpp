/*
 * Passes a reported wrong move to StageSwitch, which decides whether it counts.
 */
#include "flow/WrongMove.h"

#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

void WrongMove::Report() {
  if (StageSwitch* stages = StageSwitch::Get()) stages->NoteWrongMove();
}

}  // namespace Tarvessa_Mirelow
