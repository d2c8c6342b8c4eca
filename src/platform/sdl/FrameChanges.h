#pragma once
// What differs between the frame drawn last and the next one, as screen
// rectangles to draw again (SDL pixels, y down). Commands are matched in order
// (an insertion or removal of a few commands does not shift the rest); every
// command left unmatched on either side adds its bounds. Pixels outside the
// rectangles are covered by the same matched commands in the same order in both
// frames, so they look the same.
#include <SDL2/SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/view/DrawList.h"

namespace sdl {

class FrameChanges {
 public:
  // The pixels a command may touch, clip included; an empty rectangle for none.
  using BoundsOf = std::function<SDL_Rect(const engine::DrawCommand&)>;
  // Whether a command must be drawn whole or not at all (cut by a clip, it
  // would not look the same).
  using Uncut = std::function<bool(const engine::DrawCommand&)>;

  // Compares `frame` with the last frame given and keeps it (copied). Returns
  // the rectangles to draw again, inside `screen`: none when nothing changed,
  // `screen` alone after Forget or when too much changed. A rectangle that meets
  // an uncut command holds all of it.
  const std::vector<SDL_Rect>& Next(const std::vector<const engine::DrawCommand*>& frame, const BoundsOf& boundsOf,
                                    const Uncut& uncut, SDL_Rect screen);
  // The next frame is all new (the target lost its pixels, or its size or shake changed).
  void Forget() { known_ = false; }
  // The bounds of each command of the frame given last, in its order.
  const std::vector<SDL_Rect>& bounds() const { return bounds_; }
  bool whole() const { return whole_; }
  // When the frame is the last one with one run of commands put in (a panel
  // opening on top), the run [first, second): it may be drawn over the kept pixels
  // alone, inside the one rectangle returned, and then the frame drawn again whole
  // inside `redraw()`, where commands after the run meet it. {0, 0} otherwise.
  std::pair<size_t, size_t> overlay() const { return overlay_; }
  const std::vector<SDL_Rect>& redraw() const { return redraw_; }

 private:
  void Keep(const std::vector<const engine::DrawCommand*>& frame, std::vector<SDL_Rect> bounds, bool changed);
  void Merge(const std::vector<const engine::DrawCommand*>& frame, const std::vector<SDL_Rect>& bounds,
             const Uncut& uncut, SDL_Rect screen);

  // The run put in on top, when this frame is the last one plus that run alone.
  bool Overlay(const std::vector<const engine::DrawCommand*>& frame, const BoundsOf& boundsOf, const Uncut& uncut,
               SDL_Rect screen);

  bool known_ = false, whole_ = false;
  std::pair<size_t, size_t> overlay_{0, 0};
  std::vector<SDL_Rect> redraw_;
  std::vector<engine::DrawCommand> last_;
  std::vector<SDL_Rect> bounds_;
  std::vector<SDL_Rect> damage_;
};

}  // namespace sdl
