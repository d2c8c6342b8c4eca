/*
 * Counts vibration requests until they are taken: after three Vibrate calls, TakeRequests returns
 * 3, then 0.
 */
#include "platform/view/Vibration.h"

#include "platform/view/ViewState.h"

namespace engine {

void Vibration::Vibrate() { ++ViewState::Get().vibrationRequests; }

int Vibration::TakeRequests() {
  int taken = ViewState::Get().vibrationRequests;
  ViewState::Get().vibrationRequests = 0;
  return taken;
}

int Vibration::pending() { return ViewState::Get().vibrationRequests; }

}  // namespace engine
