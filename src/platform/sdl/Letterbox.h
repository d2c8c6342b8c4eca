#pragma once
// The game's frame in a window of any shape: the largest box of the game's
// aspect, centred in the window's pixels, with black bars around it. The game
// sees a screen of the box's size; pointer and touch positions are mapped into
// it (y up, as the game's screen has it).
#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/Math.h"

namespace sdl {

struct Letterbox {
  SDL_Rect box{0, 0, 1, 1};          // in the output's pixels, y down
  float pixelsPerX = 1, pixelsPerY = 1;  // output pixels per window coordinate (HiDPI > 1)
  int outputWidth = 1, outputHeight = 1;

  // The box for a window `windowW` x `windowH` (its coordinates) drawn at
  // `outputW` x `outputH` pixels and a game of aspect `aspectW`:`aspectH`. Sizes
  // below 1 count as 1; the box is at least one pixel each way.
  static Letterbox Fit(int windowW, int windowH, int outputW, int outputH, int aspectW, int aspectH);

  // A window point (SDL window coordinates, y down) on the game's screen.
  // Outside the box it lies outside 0..width x 0..height.
  engine::Vec2 FromWindow(float x, float y) const;
  // A touch point given as 0..1 across the window.
  engine::Vec2 FromTouch(float nx, float ny) const;
  bool Inside(engine::Vec2 screen) const;
  // The nearest point of the game's screen.
  engine::Vec2 Clamp(engine::Vec2 screen) const;
  // The bars around the box (output pixels, y down); none when the box fills the output.
  std::vector<SDL_Rect> Bars() const;
  // `r`, a rectangle of the game's screen in SDL pixels (y down), in the output.
  SDL_Rect ToOutput(SDL_Rect r) const { return {r.x + box.x, r.y + box.y, r.w, r.h}; }
};

}  // namespace sdl
