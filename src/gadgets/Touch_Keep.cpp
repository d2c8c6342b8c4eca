/*
 * Times a single-finger hold frame by frame; isTouch gates the timing, set by a press and cleared
 * by Update or Leave.
 */
#include "gadgets/Touch_Keep.h"

#include "platform/input/Input.h"

namespace Tarvessa_Mirelow {

void Touch_Keep::OnPointerDown() {
  if (engine::Input::touchCount() != 1) return;
  deltaTIme = 0;
  isTouch = true;
  touchEnterEvent.Invoke();
}

void Touch_Keep::Update() {
  if (!isTouch) return;
  deltaTIme += engine::Time::deltaTime();
  if (deltaTIme > keepTime) {
    // Cleared before the event, so a finishEvent callback finds the hold already over.
    deltaTIme = 0;
    isTouch = false;
    finishEvent.Invoke();
  }
}

void Touch_Keep::Leave() {
  isTouch = false;
  touchExitEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
