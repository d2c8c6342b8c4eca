#pragma once
// ColorChange gives one fixed colour (r, g, b, a) to targetImage, then to
// targetSprite; either may be unset. It fires nothing, and Active / Finish
// do not apply the colour.
#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class ColorChangeEventTrigger : public BaseEventTrigger {
 public:
  void ColorChange();

  static void Reflect(engine::Reflector<ColorChangeEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("targetImage", &ColorChangeEventTrigger::targetImage);
    r.Field("targetSprite", &ColorChangeEventTrigger::targetSprite);
    r.Field("r", &ColorChangeEventTrigger::r);
    r.Field("g", &ColorChangeEventTrigger::g);
    r.Field("b", &ColorChangeEventTrigger::b);
    r.Field("a", &ColorChangeEventTrigger::a);
    r.Method("ColorChange", &ColorChangeEventTrigger::ColorChange);
  }

 private:
  engine::Ref<engine::Image> targetImage;
  engine::Ref<engine::SpriteRenderer> targetSprite;
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

}  // namespace Tarvessa_Mirelow
