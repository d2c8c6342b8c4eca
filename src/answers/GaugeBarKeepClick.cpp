/*
 * Fills by held time up to half of maxValue and by taps at any level, both through the same
 * currentValue.
 */
#include "answers/GaugeBarKeepClick.h"

namespace Tarvessa_Mirelow {

void GaugeBarKeepClick::Active() {
  deltaTime = 0;
  isActive = true;
}

void GaugeBarKeepClick::Finish() {
  deltaTime = 0;
  isActive = false;
}

void GaugeBarKeepClick::CountPlus() { TapUnit(currentValue, maxValue, targetImage, maxValueEvent); }

void GaugeBarKeepClick::Update() {
  // Half need not be whole: with maxValue 5 it is 2.5, so holding still adds at 2 and stops at 3.
  if (!isActive || !(currentValue < maxValue * 0.5f) || !(maxValue > 0)) return;
  deltaTime += engine::Time::deltaTime();
  if (deltaTime <= 0.1f) return;
  deltaTime = 0;
  currentValue += 1;
  WriteFill(targetImage, currentValue, maxValue);
  if (currentValue >= maxValue * 0.5f) halfValueEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
