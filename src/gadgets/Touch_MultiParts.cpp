/*
 * Passes a part's enter and exit to its group first and its own events second, so a completing
 * group fires completeEvent before the last part's touchEnterEvent.
 */
#include "gadgets/Touch_MultiParts.h"

#include "gadgets/Touch_MultiMain.h"

namespace Tarvessa_Mirelow {

void Touch_MultiParts::SignupTouch_MultiMain(Touch_MultiMain* value) { touch_MultiMain = value; }

void Touch_MultiParts::SignupTouch_MultiMainObject(engine::GameObject* value) {
  // A null object detaches the part: its own events still fire, but no group counts it.
  SignupTouch_MultiMain(value ? value->GetComponent<Touch_MultiMain>() : nullptr);
}

void Touch_MultiParts::TouchEnter() {
  if (Touch_MultiMain* group = touch_MultiMain.Get()) group->CountUp();
  touchEnterEvent.Invoke();
}

void Touch_MultiParts::TouchExit() {
  if (Touch_MultiMain* group = touch_MultiMain.Get()) group->CountDown();
  touchExitEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
