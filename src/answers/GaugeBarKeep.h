#pragma once
// A hold gauge: while held (Active .. Finish) it gains a unit on each frame more
// than 0.1 s after the last, while not held it loses one each 0.2 s, with no floor.
// Once full it is final: maxValueEvent fires that once. Active and Finish drop the
// part of an interval already gathered.
#include "answers/GaugeFill.h"

namespace Tarvessa_Mirelow {

class GaugeBarKeep : public engine::Component {
 public:
  void Active();
  void Finish();
  void Update() override;

  static void Reflect(engine::Reflector<GaugeBarKeep>& r) {
    r.Field("targetImage", &GaugeBarKeep::targetImage);
    r.Field("maxTime", &GaugeBarKeep::maxTime).Positive();
    r.Field("maxValueEvent", &GaugeBarKeep::maxValueEvent);
    r.Method("Active", &GaugeBarKeep::Active);
    r.Method("Finish", &GaugeBarKeep::Finish);
  }

 private:
  float currentTime = 0;
  bool isActive = false;
  float deltaTime = 0;
  engine::Ref<engine::Image> targetImage;
  float maxTime = 10;
  engine::SceneEvent maxValueEvent;
};

}  // namespace Tarvessa_Mirelow
