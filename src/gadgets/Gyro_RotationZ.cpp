/*
 * Picks an event without hysteresis: at the default range, 0.7 gives finishEvent and 0.71
 * activeEvent.
 */
#include "gadgets/Gyro_RotationZ.h"

#include "gadgets/TiltReading.h"

namespace Tarvessa_Mirelow {

void Gyro_RotationZ::Update() {
  dir = tilt::Reading(tilt::Axis::Y);
  if (dir.y > range) activeEvent.Invoke();
  else finishEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
