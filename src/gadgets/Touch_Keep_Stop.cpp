#include "gadgets/Touch_Keep_Stop.h"

#include "platform/input/Input.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kLetGoWindow = 1;
}

void Touch_Keep_Stop::OnPointerDown() {
  if (engine::Input::touchCount() != 1) return;
  deltaTIme = 0;
  isTouch = true;
  touchEnterEvent.Invoke();
}

void Touch_Keep_Stop::Update() {
  if (!isTouch) return;
  deltaTIme += engine::Time::deltaTime();
  if (deltaTIme > keepTime + kLetGoWindow) failEvent.Invoke();
}

void Touch_Keep_Stop::Leave() {
  if (isTouch && deltaTIme < keepTime) failEvent.Invoke();
  // A failEvent callback may have ended the hold (a disabled pad, a re-entry).
  if (isTouch && keepTime < deltaTIme && deltaTIme < keepTime + kLetGoWindow) {
    // Off before the event: a callback that ends the press again cannot succeed twice.
    isTouch = false;
    successEvent.Invoke();
  }
  isTouch = false;
  touchExitEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
