#pragma once
// Pointer moments of a UI element as events: down, up, enter and exit. Every finger
// drives them on its own, so several elements can be held at once: down when a
// finger presses on the element (or on a child that takes the pointer), up when
// that finger lifts (wherever it is), enter and exit as a touching finger comes
// onto and leaves the element. A press enters first; a lift exits after up.
#include "platform/engine/Engine.h"

namespace engine {

class PointerEvents : public Component {
 public:
  SceneEvent pointerDownEvent;
  SceneEvent pointerUpEvent;
  SceneEvent pointerEnterEvent;
  SceneEvent pointerExitEvent;

  // Fingers that pressed on this element and have not lifted yet.
  int heldCount() const { return held_; }

  static void Reflect(Reflector<PointerEvents>& r);

 private:
  friend class InputSystem;
  int held_ = 0;
};

}  // namespace engine
