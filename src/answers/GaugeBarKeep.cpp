/*
 * Turns held and released time into single unit steps of one gauge, with deltaTime as the interval
 * both directions share.
 */
#include "answers/GaugeBarKeep.h"

namespace Tarvessa_Mirelow {

void GaugeBarKeep::Active() {
  deltaTime = 0;
  isActive = true;
}

void GaugeBarKeep::Finish() {
  deltaTime = 0;
  isActive = false;
}

void GaugeBarKeep::Update() {
  if (!(maxTime > 0) || currentTime >= maxTime) return;
  deltaTime += engine::Time::deltaTime();
  if (isActive) {
    if (deltaTime <= 0.1f) return;
    // The excess is dropped, not carried: at 0.06 s a frame, a held gauge gains its unit every
    // second frame.
    deltaTime = 0;
    currentTime += 1;
    WriteFill(targetImage, currentTime, maxTime);
    if (currentTime >= maxTime) maxValueEvent.Invoke();
  } else if (deltaTime > 0.2f) {
    deltaTime = 0;
    currentTime -= 1;
    WriteFill(targetImage, currentTime, maxTime);
  }
}

}  // namespace Tarvessa_Mirelow
