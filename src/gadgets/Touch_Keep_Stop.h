#pragma once
// A pad that must be held past keepTime and let go within one second after.
// A press counts as in Touch_Keep. Every frame of a hold adds the frame time and,
// once past keepTime + 1, fires failEvent (every frame, until the press ends).
// Leaving the collider or the release, in order: failEvent if held shorter than
// keepTime; then, isTouch read again after those callbacks, successEvent if
// between keepTime and keepTime + 1 (both strict); isTouch off; touchExitEvent.
// The outcome is decided at the first of the two; the other only fires
// touchExitEvent, so one press succeeds at most once.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Touch_Keep_Stop : public engine::Component {
 public:
  void Update() override;
  void OnPointerDown() override;
  void OnPointerExit() override { Leave(); }
  void OnPointerUp() override { Leave(); }

  static void Reflect(engine::Reflector<Touch_Keep_Stop>& r) {
    r.Base<engine::Component>();
    r.Field("keepTime", &Touch_Keep_Stop::keepTime);
    r.Field("touchEnterEvent", &Touch_Keep_Stop::touchEnterEvent);
    r.Field("touchExitEvent", &Touch_Keep_Stop::touchExitEvent);
    r.Field("successEvent", &Touch_Keep_Stop::successEvent);
    r.Field("failEvent", &Touch_Keep_Stop::failEvent);
  }

 private:
  void Leave();

  bool isTouch = false;
  float deltaTIme = 0;
  float keepTime = 0;
  engine::SceneEvent touchEnterEvent;
  engine::SceneEvent touchExitEvent;
  engine::SceneEvent successEvent;
  engine::SceneEvent failEvent;
};

}  // namespace Tarvessa_Mirelow
