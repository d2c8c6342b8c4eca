#pragma once
// A tap gauge: CountPlus adds one unit up to maxValue and fires maxValueEvent on
// every call that leaves it full; CountMinus takes one away, not below 0, and
// fires nothing. The fill amount is written before the event.
#include "answers/GaugeFill.h"

namespace Tarvessa_Mirelow {

class GaugeBar : public engine::Component {
 public:
  void CountPlus();
  void CountMinus();

  static void Reflect(engine::Reflector<GaugeBar>& r) {
    r.Field("targetImage", &GaugeBar::targetImage);
    r.Field("maxValue", &GaugeBar::maxValue).Required().Positive();
    r.Field("maxValueEvent", &GaugeBar::maxValueEvent);
    r.Method("CountPlus", &GaugeBar::CountPlus);
    r.Method("CountMinus", &GaugeBar::CountMinus);
  }

 private:
  float currentValue = 0;
  engine::Ref<engine::Image> targetImage;
  float maxValue = 0;  // scene data must give it
  engine::SceneEvent maxValueEvent;
};

}  // namespace Tarvessa_Mirelow
