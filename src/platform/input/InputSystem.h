#pragma once
// Input's part of the frame: takes the frame's InputState and turns presses into
// pointer moments, at the World's pointer step (after the fixed steps, before Update).
//
// Every finger first meets the UI: the front-most Graphic that takes the pointer
// under it (see view/UiOrder.h). A press there goes to the nearest object at or
// above that graphic carrying a Button, Slider or PointerEvents, and hides the
// world below. PointerEvents enter and exit follow each touching finger.
//
// The primary pointer (finger 1), pressed outside the UI and inside the main
// camera's viewport, asks the collider picker for the collider at that world
// point. Every enabled component of the picked collider's object then gets:
//   OnPointerDown  on the press;
//   OnPointerDrag  every later frame while the press is held (not on the press
//                  frame, not on the release frame);
//   OnPointerExit  every time the held pointer leaves that object: on the
//                  frame it is no longer over it after being over it (UI over
//                  it counts as leaving), the release frame included;
//   OnPointerUp    on the release, wherever the pointer is then (after the
//                  exit when it left in that frame).
// An inactive object gets no moments (and no trace lines) while it is inactive.
// An object in a scene the pause holds (World::Pause) takes no new press, UI or
// collider (the press goes nowhere), and no drag; a press made before the pause
// still gets its exit and its release, so nothing stays pressed.
// Other fingers never reach colliders.
//
// With tracing on, each moment prints a line before it is delivered:
//   frame 12 pointer-down Stage3/Door     (pointer-drag, pointer-up, pointer-exit)
//   frame 12 ui-down Stage3/Canvas/OK     (ui-up; " finger K" added for fingers 2..10)
// Button clicks and PointerEvents show as their events' own trace lines.
#include <functional>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/ColliderPicker.h"
#include "platform/input/InputState.h"

namespace engine {

class Graphic;
class PointerEvents;
class Button;

class InputSystem : public System {
 public:
  explicit InputSystem(World& world) : world_(world) {}

  // What the window writes for the coming frame.
  InputState& next() { return next_; }
  // Called once at the start of each frame's input, with the game time of the
  // frame, to write `next` (the headless input script).
  using Feeder = std::function<void(InputState& next, double gameTime)>;
  void SetFeeder(Feeder feeder) { feeder_ = std::move(feeder); }
  void SetColliderPicker(ColliderPicker picker) { picker_ = std::move(picker); }
  void SetPressPoint(PressPoint pressPoint) { pressPoint_ = std::move(pressPoint); }
  // Where a scripted press on the object's collider lands (world coordinates).
  bool PressPointOf(GameObject* object, Vec2* worldPoint) const {
    return pressPoint_ && pressPoint_(object, worldPoint);
  }

  // This frame's state. Finger numbers run from 1 (the primary pointer) to 10.
  const InputState& current();
  bool held(int finger);
  bool wentDown(int finger);
  bool wentUp(int finger);
  // Fingers on the screen this frame: pressed, or lifting this frame (a phone
  // still lists a touch on the frame it ends), at least the resting ones.
  int touchCount();

  void FixedStep(float) override { Latch(); }
  void PointerStep() override;

 private:
  struct Route {
    Ref<GameObject> uiTarget;                // the UI object that took the press
    std::vector<Ref<Button>> pressedButtons;
    std::vector<Ref<PointerEvents>> hovered;  // entered, not exited yet
    Ref<GameObject> collider;                 // finger 1: the pressed collider's object
    bool outside = false;                     // finger 1 is off the pressed collider
    Vec2 lastPosition;
  };
  void Latch();
  void Press(int finger, Route& r, Vec2 pos);
  void Hold(Route& r, Vec2 pos);
  void Release(int finger, Route& r, Vec2 pos);
  void Leave(Route& r, Vec2 pos);
  void Hover(Route& r, Graphic* hit);
  GameObject* PickWorld(Vec2 pos);
  void Deliver(GameObject* o, void (Component::*moment)(), const char* name);

  World& world_;
  Feeder feeder_;
  ColliderPicker picker_;
  PressPoint pressPoint_;
  InputState next_, cur_, prev_;
  int latched_ = -1;
  std::array<Route, InputState::kMaxFingers> routes_;
};

// The nearest object at or above `o` with an enabled Button, Slider or
// PointerEvents: where a UI press on `o` goes (nullptr: the press goes nowhere,
// and the world below does not get it either).
GameObject* HandlerObject(GameObject* o);

}  // namespace engine
