#pragma once
// One member of a Touch_MultiMain group. TouchEnter counts up in the group (when
// it has one), then fires touchEnterEvent; TouchExit counts down, then fires
// touchExitEvent. Scene data feeds them (UI presses, trigger volumes).
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Touch_MultiMain;

class Touch_MultiParts : public engine::Component {
 public:
  // Sets the owning group; for bindings, the object that carries it (an object
  // without one leaves the part without a group).
  void SignupTouch_MultiMain(Touch_MultiMain* value);
  void SignupTouch_MultiMainObject(engine::GameObject* value);
  void TouchEnter();
  void TouchExit();

  static void Reflect(engine::Reflector<Touch_MultiParts>& r) {
    r.Base<engine::Component>();
    r.Field("touchEnterEvent", &Touch_MultiParts::touchEnterEvent);
    r.Field("touchExitEvent", &Touch_MultiParts::touchExitEvent);
    r.Method("SignupTouch_MultiMain", &Touch_MultiParts::SignupTouch_MultiMainObject);
    r.Method("TouchEnter", &Touch_MultiParts::TouchEnter);
    r.Method("TouchExit", &Touch_MultiParts::TouchExit);
  }

 private:
  engine::Ref<Touch_MultiMain> touch_MultiMain;
  engine::SceneEvent touchEnterEvent;
  engine::SceneEvent touchExitEvent;
};

}  // namespace Tarvessa_Mirelow
