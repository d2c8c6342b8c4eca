/*
 * Keeps a count of vibration requests in Services; Vibrate raises it and TakeRequests reads and
 * then zeroes it.
 */
#include "platform/view/Vibration.h"

#include "platform/services/Services.h"

namespace engine {

void Vibration::Vibrate() { ++Services::Get().vibrationRequests; }

int Vibration::TakeRequests() {
  int taken = Services::Get().vibrationRequests;
  Services::Get().vibrationRequests = 0;
  return taken;
}

int Vibration::pending() { return Services::Get().vibrationRequests; }

}  // namespace engine
