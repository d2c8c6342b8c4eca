#pragma once
// The arrow keys as an accelerometer where the device has none. The reading is
// what a phone held that way reads: always one g long, x and y from the arrows
// (0.7, or all the way with Shift; two arrows share the unit circle), z the rest
// of the g, negative face up and positive face down (Page Down held).
//
// The pose eases towards the keys held as two angles, a roll about the device's
// y axis and a pitch about its x axis, so every reading on the way has length
// one and turning face down passes over the top edge as a hand would.
#include "platform/engine/Math.h"

namespace sdl {

// The keys that tilt, as held this frame.
struct TiltKeys {
  bool left = false, right = false, up = false, down = false;
  bool shift = false;     // all the way instead of 0.7
  bool faceDown = false;  // Page Down

  // The keyboard's state now (SDL must be initialised).
  static TiltKeys FromKeyboard();
};

class KeyTilt {
 public:
  // Eases the pose towards `keys` over `dt` seconds (a sixth of a second's time
  // constant; a step of that or longer arrives) and returns the reading, in g.
  engine::Vec3 Step(const TiltKeys& keys, float dt);

 private:
  float roll_ = 0, pitch_ = 0;  // radians; both 0 lying flat, face up
};

}  // namespace sdl
