/*
 * Keeps a tally of held parts and fires completeEvent when it equals the list size; the parts
 * reach it through the pointer Start gives them.
 */
#include "gadgets/Touch_MultiMain.h"

#include "gadgets/Touch_MultiParts.h"
#include "platform/input/Input.h"

namespace Tarvessa_Mirelow {

void Touch_MultiMain::Start() {
  engine::Input::AskForMultiTouch();
  for (const auto& ref : touch_MultiParts)
    if (Touch_MultiParts* part = ref.Get()) part->SignupTouch_MultiMain(this);
}

void Touch_MultiMain::CountUp() {
  ++count;
  CountCheck();
}

void Touch_MultiMain::CountCheck() {
  // Equality, not at-least: with three parts, 3 fires and 4 does not.
  if (count != int(touch_MultiParts.size()) || complete) return;
  // Without oneActive this stays false, so each later climb back to the full count fires again.
  if (oneActive) complete = true;
  completeEvent.Invoke();
}

void Touch_MultiMain::CountDown() { count = count - 1 < 0 ? 0 : count - 1; }

}  // namespace Tarvessa_Mirelow
