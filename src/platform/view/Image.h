#pragma once
// A UI picture filling its RectTransform's rectangle, optionally only in part
// (fillAmount) for gauges.
//
// Scene data: {"type": "Image", "shape": "roundrect", "color": [1, 1, 1, 1],
//              "fillMethod": "horizontal", "fillAmount": 1}
// (the sprite's keys but "size" sit flat, or as one "sprite" record whose size
// is ignored: the picture fills the element's rectangle).
#include <array>

#include "platform/view/Graphic.h"
#include "platform/view/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial };
  friend std::array<const char*, 3> EnumNames(FillMethod) { return {"horizontal", "vertical", "radial"}; }

  Sprite sprite;
  FillMethod fillMethod = FillMethod::Horizontal;
  // The filled part. Kept as written (gauges write value / maximum unclamped);
  // drawn clamped to 0..1. Horizontal fills from the left, vertical from the
  // bottom, radial clockwise from the top.
  float fillAmount = 1;
  // Horizontal: fill from the right; vertical: from the top; radial: counter-clockwise.
  bool fillReverse = false;

  // For event bindings.
  void SetFillAmount(float amount) { fillAmount = amount; }

  static void Reflect(Reflector<Image>& r);
};

}  // namespace engine
