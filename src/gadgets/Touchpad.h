#pragma once
// A two-state pad. Active toggles it: on turns thisImage green and fires
// activeEvent, off turns it white and fires deactiveEvent. It starts off and
// sets no colour of its own until then.
#include "platform/engine/Engine.h"
#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

class Touchpad : public engine::Component {
 public:
  void Active();
  bool isOn() const { return able; }

  static void Reflect(engine::Reflector<Touchpad>& r) {
    r.Base<engine::Component>();
    r.Field("thisImage", &Touchpad::thisImage).Required();
    r.Field("activeEvent", &Touchpad::activeEvent);
    r.Field("deactiveEvent", &Touchpad::deactiveEvent);
    r.Method("Active", &Touchpad::Active);
  }

 private:
  bool able = false;
  engine::Ref<engine::Image> thisImage;
  engine::SceneEvent activeEvent;
  engine::SceneEvent deactiveEvent;
};

}  // namespace Tarvessa_Mirelow
