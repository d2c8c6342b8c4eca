#include "platform/view/Vibration.h"

namespace engine {
namespace {
int& Pending() {
  static int pending = 0;
  return pending;
}
}  // namespace

void Vibration::Vibrate() { ++Pending(); }

int Vibration::TakeRequests() {
  int taken = Pending();
  Pending() = 0;
  return taken;
}

int Vibration::pending() { return Pending(); }

}  // namespace engine
