#pragma once
// What the three gauges share: the fill amount is value / maximum, unclamped, and
// a maximum of 0 or below makes that meaningless, so such a gauge does nothing and
// says so once.
#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

class GaugeFill {
 public:
  // True when `maximum` > 0; otherwise one error line per gauge ("FIELD must be greater than 0").
  bool Usable(float maximum, const engine::Component* owner, const char* field);
  // The image's fill amount = value / maximum (an unset image is skipped).
  static void Write(const engine::Ref<engine::Image>& image, float value, float maximum);

 private:
  bool reported_ = false;
};

}  // namespace Tarvessa_Mirelow
