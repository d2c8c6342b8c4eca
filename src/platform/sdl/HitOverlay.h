#pragma once
// The hit overlay (F4): every area the door says the pointer can touch, outlined
// in a colour for its kind (solid 2D colliders blue, 2D triggers green, 3D trigger
// volumes violet, UI that takes the pointer orange), and the path of what a press
// at the pointer reaches beside it. It is only drawn, over the frame: presses go
// to the game exactly as without it.
#include <string>
#include <vector>

#include "platform/host/Door.h"
#include "platform/view/DrawList.h"

namespace sdl {

class HitOverlay {
 public:
  void Toggle() { on_ = !on_; }
  bool on() const { return on_; }
  // Appends the overlay for a frame of `w` x `h` pixels (origin bottom left):
  // the outlines, then the name under `pointer` ("" for nothing there).
  void Build(const std::vector<host::HitArea>& areas, const std::string& under, engine::Vec2 pointer, int w, int h,
             std::vector<engine::DrawCommand>& out) const;

 private:
  bool on_ = false;
};

}  // namespace sdl
