#pragma once
// What the three gauges share: the fill amount is value / maximum, unclamped. A
// maximum of 0 or below means nothing (the field's Positive fact reports it before
// the gauge starts), and such a gauge does nothing.
#include <algorithm>

#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

// The image's fill amount = value / maximum (an unset image is skipped).
inline void WriteFill(const engine::Ref<engine::Image>& image, float value, float maximum) {
  if (engine::Image* i = image.Get()) i->fillAmount = value / maximum;
}

// One tap: a unit more, up to `maximum`, the fill written, then `full` fired on
// every tap that leaves the gauge full.
inline void TapUnit(float& value, float maximum, const engine::Ref<engine::Image>& image, engine::SceneEvent& full) {
  if (!(maximum > 0)) return;
  value = std::min(value + 1, maximum);
  WriteFill(image, value, maximum);
  if (value == maximum) full.Invoke();
}

}  // namespace Tarvessa_Mirelow
