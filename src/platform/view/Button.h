#pragma once
// A UI button: a finger that presses on it and lifts while still over it clicks
// it, which fires onClick. It needs a Graphic that takes the pointer (an Image) on
// its object or below it to be hit.
#include "platform/engine/Engine.h"

namespace engine {

class Button : public Component {
 public:
  SceneEvent onClick;
  // A button that is not interactable still hides what is below it, but never clicks.
  bool interactable = true;

  // Held down by a finger right now (for the pressed look).
  bool pressed() const { return pressCount_ > 0; }

  // For event bindings and code: fires onClick when interactable and enabled.
  void Click();
  void SetInteractable(bool value) { interactable = value; }

  static void Reflect(Reflector<Button>& r);

 private:
  friend class InputSystem;
  int pressCount_ = 0;
};

}  // namespace engine
