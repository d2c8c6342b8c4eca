#pragma once
// The mouse and touch fingers as the frame's input state. A press and a release
// seen between two frames keeps the release for the next frame, so that the
// press is seen at all; likewise moves (and the release's point) that follow a
// press before the next frame wait for it, so the press is seen where it happened. Touch fingers take the first free slot: the first finger
// on the screen is the primary pointer; the mouse always uses slot 0.
#include <cstdint>

#include "platform/input/InputState.h"

namespace sdl {

class Fingers {
 public:
  static constexpr int kSlots = engine::InputState::kMaxFingers;

  // Slot outside 0..kSlots-1 (a finger that found no slot) is ignored.
  void Press(int slot, engine::Vec2 at);
  void Move(int slot, engine::Vec2 at);
  void Release(int slot, engine::Vec2 at);
  // This frame's state; then the releases held back take effect.
  engine::InputState Take(engine::Vec3 acceleration);
  // The slot of touch finger `id`; with `claim`, a free slot for a new finger.
  // -1 when there is none.
  int SlotOf(int64_t id, bool claim);
  // The finger has left: its slot may serve another.
  void Free(int slot);

 private:
  engine::InputState state_;
  bool pressedThisFrame_[kSlots] = {};
  bool releaseLater_[kSlots] = {};
  bool moveLater_[kSlots] = {};
  engine::Vec2 movedTo_[kSlots] = {};
  bool touchUsed_[kSlots] = {};
  int64_t touchIds_[kSlots] = {};
};

}  // namespace sdl
