#pragma once
// Hold, then tap: holding gains a unit on each frame more than 0.1 s after the
// last while below half of maxValue, and fires halfValueEvent on the unit that
// reaches half; from there only CountPlus adds (as GaugeBar's, firing
// maxValueEvent on every call that leaves it full). It never empties.
#include "answers/GaugeFill.h"

namespace Tarvessa_Mirelow {

class GaugeBarKeepClick : public engine::Component {
 public:
  void Active();
  void Finish();
  void CountPlus();
  void Update() override;

  static void Reflect(engine::Reflector<GaugeBarKeepClick>& r) {
    r.Field("targetImage", &GaugeBarKeepClick::targetImage);
    r.Field("maxValue", &GaugeBarKeepClick::maxValue).Positive();
    r.Field("halfValueEvent", &GaugeBarKeepClick::halfValueEvent);
    r.Field("maxValueEvent", &GaugeBarKeepClick::maxValueEvent);
    r.Method("Active", &GaugeBarKeepClick::Active);
    r.Method("Finish", &GaugeBarKeepClick::Finish);
    r.Method("CountPlus", &GaugeBarKeepClick::CountPlus);
  }

 private:
  float currentValue = 0;
  bool isActive = false;
  float deltaTime = 0;
  engine::Ref<engine::Image> targetImage;
  float maxValue = 10;
  engine::SceneEvent halfValueEvent;
  engine::SceneEvent maxValueEvent;
};

}  // namespace Tarvessa_Mirelow
