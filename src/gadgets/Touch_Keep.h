#pragma once
// A pad that must be held for keepTime seconds. A press on its collider counts
// only while exactly one finger touches the screen: deltaTIme to 0, isTouch on,
// then touchEnterEvent. Every frame of a hold adds the frame time; the first
// frame strictly past keepTime ends the hold (both cleared) and fires
// finishEvent. Leaving the collider and the release both end the hold and fire
// touchExitEvent, every time, held or not.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Touch_Keep : public engine::Component {
 public:
  void Update() override;
  void OnPointerDown() override;
  void OnPointerExit() override { Leave(); }
  void OnPointerUp() override { Leave(); }

  static void Reflect(engine::Reflector<Touch_Keep>& r) {
    r.Base<engine::Component>();
    r.Field("keepTime", &Touch_Keep::keepTime);
    r.Field("touchEnterEvent", &Touch_Keep::touchEnterEvent);
    r.Field("touchExitEvent", &Touch_Keep::touchExitEvent);
    r.Field("finishEvent", &Touch_Keep::finishEvent);
  }

 private:
  void Leave();

  bool isTouch = false;
  float deltaTIme = 0;
  float keepTime = 0;
  engine::SceneEvent touchEnterEvent;
  engine::SceneEvent touchExitEvent;
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
