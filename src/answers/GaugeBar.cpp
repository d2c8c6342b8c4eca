#include "answers/GaugeBar.h"

#include <algorithm>

namespace Tarvessa_Mirelow {

void GaugeBar::CountPlus() {
  if (!fill_.Usable(maxValue, this, "maxValue")) return;
  currentValue = std::min(currentValue + 1, maxValue);
  GaugeFill::Write(targetImage, currentValue, maxValue);
  if (currentValue == maxValue) maxValueEvent.Invoke();
}

void GaugeBar::CountMinus() {
  if (!fill_.Usable(maxValue, this, "maxValue")) return;
  currentValue = std::max(currentValue - 1, 0.0f);
  GaugeFill::Write(targetImage, currentValue, maxValue);
}

}  // namespace Tarvessa_Mirelow
