#pragma once
// What the three gauges share: the fill amount is value / maximum, unclamped. A
// maximum of 0 or below means nothing (the field's Positive fact reports it before
// the gauge starts), and such a gauge does nothing.
#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

// The image's fill amount = value / maximum (an unset image is skipped).
inline void WriteFill(const engine::Ref<engine::Image>& image, float value, float maximum) {
  if (engine::Image* i = image.Get()) i->fillAmount = value / maximum;
}

}  // namespace Tarvessa_Mirelow
