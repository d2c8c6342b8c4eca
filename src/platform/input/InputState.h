#pragma once
// What the player does with the device at one frame, as the window (or the
// headless input script) reports it: which fingers touch the screen and where,
// and the accelerometer. The mouse is finger 1, the primary pointer.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up
// (the window flips its own y). The state is a snapshot: a press must stay
// visible for one frame to be seen, so a reporter that sees a press and a release
// between two frames keeps the release for the next frame.
#include <array>

#include "platform/engine/Math.h"

namespace engine {

struct InputState {
  static constexpr int kMaxFingers = 10;
  struct Finger {
    bool pressed = false;
    Vec2 position;  // kept after the finger lifts: the last place it touched
  };
  // fingers[0] is finger 1, the primary pointer (first touch or the mouse).
  std::array<Finger, kMaxFingers> fingers;
  // Fingers resting on the screen besides the pressed ones (they touch nothing);
  // the touch count is the larger of this and the pressed fingers.
  int restingTouches = 0;
  // The accelerometer in g, device axes (x right across the screen, y up the
  // screen, z out of it). (0, 0, 0) when the device has none.
  Vec3 acceleration;
};

}  // namespace engine
