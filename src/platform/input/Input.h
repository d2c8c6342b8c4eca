#pragma once
// The frame's input, for components: the primary pointer, touches and the
// accelerometer. Reads the current world's InputSystem; without one, nothing is
// pressed and every reading is zero. Mouse button 0 is the primary pointer; other
// buttons are never pressed.
#include "platform/engine/Math.h"

namespace engine {

struct Input {
  // The primary pointer in screen pixels (origin bottom left), z 0; where it last
  // touched once lifted.
  static Vec3 mousePosition();
  // Went down this frame / is held / was released this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Fingers touching the screen this frame, a finger lifting this frame included.
  static int touchCount();
  // The accelerometer in g, in the device's axes.
  static Vec3 acceleration();
  // Whether anything has read the accelerometer yet (the window shows its tilt
  // keys the first time a tilt component does).
  static bool accelerationWasRead();
  // Whether a component has said it needs two or more fingers held at once (the
  // window then says how a mouse holds a second one). Components call
  // AskForMultiTouch when they start.
  static void AskForMultiTouch();
  static bool multiTouchWasAsked();
  // Forgets that reading and that asking, as a new process starts.
  static void ResetForNewRun();
};

}  // namespace engine
