/*
 * Decides afresh each frame from the reading alone, so one wavering around range alternates the
 * events.
 */
#include "gadgets/Gyro_RotationY.h"

#include "gadgets/TiltReading.h"

namespace Tarvessa_Mirelow {

void Gyro_RotationY::Update() {
  dir = tilt::Reading(tilt::Axis::Z);
  if (dir.z > range) activeEvent.Invoke();
  else finishEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
