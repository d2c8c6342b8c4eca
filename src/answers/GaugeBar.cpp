/*
 * Moves a tap count by whole units and redraws the fill from it.
 */
#include "answers/GaugeBar.h"

#include <algorithm>

namespace Tarvessa_Mirelow {

void GaugeBar::CountPlus() { TapUnit(currentValue, maxValue, targetImage, maxValueEvent); }

void GaugeBar::CountMinus() {
  // The negated test also refuses a NaN maximum, before WriteFill divides by it.
  if (!(maxValue > 0)) return;
  currentValue = std::max(currentValue - 1, 0.0f);
  WriteFill(targetImage, currentValue, maxValue);
}

}  // namespace Tarvessa_Mirelow
