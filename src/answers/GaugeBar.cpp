#include "answers/GaugeBar.h"

#include <algorithm>

namespace Tarvessa_Mirelow {

void GaugeBar::CountPlus() {
  if (!(maxValue > 0)) return;
  currentValue = std::min(currentValue + 1, maxValue);
  WriteFill(targetImage, currentValue, maxValue);
  if (currentValue == maxValue) maxValueEvent.Invoke();
}

void GaugeBar::CountMinus() {
  if (!(maxValue > 0)) return;
  currentValue = std::max(currentValue - 1, 0.0f);
  WriteFill(targetImage, currentValue, maxValue);
}

}  // namespace Tarvessa_Mirelow
