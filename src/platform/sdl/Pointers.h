#pragma once
// The mouse and touch fingers of the window, mapped into the game's box, as
// fingers. The left button is the first finger; the right pins one in the last
// slot where it is pressed (touch fingers take the first), so two things can be
// held with a mouse. A press or touch that starts on a bar presses nothing and
// its release lifts nothing; a finger dragged out of the box stays at its edge.
#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/sdl/Fingers.h"
#include "platform/sdl/Letterbox.h"

namespace sdl {

class Pointers {
 public:
  // A mouse button went down or up at window point (x, y).
  void Button(const Letterbox& box, Uint8 button, bool down, float x, float y);
  void MouseMove(const Letterbox& box, float x, float y);
  // An SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP at (nx, ny), 0..1 across the window.
  void Touch(const Letterbox& box, Uint32 type, int64_t id, float nx, float ny);
  Fingers& fingers() { return fingers_; }

 private:
  Fingers fingers_;
  bool held_[2] = {};  // left, right: pressed inside the box
};

}  // namespace sdl
