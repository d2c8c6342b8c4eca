#pragma once
// Lights a row of objects one after another: after Active, every step (the
// first frame more than 0.5 s after the last) switches the current object of
// onButtons on, or, when it is on, off and moves to the next. After the last
// object goes off, finishEvent fires. Active restarts at the first object and
// leaves the lit flag as it is (so a lit object may stay on).
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ButtonLight : public engine::Component {
 public:
  void Update() override;
  void Active();

  static void Reflect(engine::Reflector<ButtonLight>& r) {
    r.Base<engine::Component>();
    r.Field("onButtons", &ButtonLight::onButtons).NonEmpty();
    r.Field("finishEvent", &ButtonLight::finishEvent);
    r.Method("Active", &ButtonLight::Active);
  }

 private:
  void Step();
  void Switch(bool on);

  bool shinning = false;
  int count = 0;
  bool isActive = false;
  float deltaTime = 0;
  std::vector<engine::Ref<engine::GameObject>> onButtons;
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
