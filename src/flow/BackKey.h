#pragma once
// What Esc, or a phone's back key, does while its object is open. Each main-scene
// panel carries one bound to its own way out (close, cancel, OK); the top strip
// carries the one that opens the settings while no panel is open. Of the open
// ones the front-most (the last in drawing order) takes the key, and its object's
// buttons are the ones the keyboard moves through (Tab or the arrows) and presses
// (Enter).
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/Button.h"

namespace Tarvessa_Mirelow {

class BackKey : public engine::Component {
 public:
  // The front-most open one in the current world, or null.
  static BackKey* Front();
  // Fires the front-most's backEvent; false when none is open.
  static bool Press();
  // Whether it stands for a panel (true) or for the screen under the panels.
  bool panel() const { return isPanel; }
  // The buttons under its object that a press would reach (active, interactable,
  // enabled), in drawing order.
  std::vector<engine::Button*> Buttons() const;

  static void Reflect(engine::Reflector<BackKey>& r) {
    r.Field("isPanel", &BackKey::isPanel);
    r.Field("backEvent", &BackKey::backEvent);
    r.Method("Press", &BackKey::Fire);
  }

 private:
  void Fire() { backEvent.Invoke(); }
  bool isPanel = true;
  engine::SceneEvent backEvent;
};

}  // namespace Tarvessa_Mirelow
