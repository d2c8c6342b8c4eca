#include "platform/sdl/Fingers.h"

namespace sdl {

namespace {
bool Valid(int slot) { return slot >= 0 && slot < Fingers::kSlots; }
}  // namespace

void Fingers::Press(int slot, engine::Vec2 at) {
  if (!Valid(slot)) return;
  state_.fingers[slot] = {true, at};
  pressedThisFrame_[slot] = true;
  releaseLater_[slot] = moveLater_[slot] = false;
}

void Fingers::Move(int slot, engine::Vec2 at) {
  if (!Valid(slot)) return;
  // A quick flick moves the pointer before the press is seen: the press frame
  // keeps the point pressed, else a thin target is missed.
  if (pressedThisFrame_[slot]) {
    movedTo_[slot] = at;
    moveLater_[slot] = true;
  } else {
    state_.fingers[slot].position = at;
  }
}

void Fingers::Release(int slot, engine::Vec2 at) {
  if (!Valid(slot)) return;
  if (pressedThisFrame_[slot]) {  // the press frame still shows where it began
    releaseLater_[slot] = moveLater_[slot] = true;
    movedTo_[slot] = at;
  } else {
    state_.fingers[slot] = {false, at};
  }
}

engine::InputState Fingers::Take(engine::Vec3 acceleration) {
  state_.acceleration = acceleration;
  engine::InputState out = state_;
  for (int i = 0; i < kSlots; ++i) {
    if (releaseLater_[i]) state_.fingers[i].pressed = false;
    if (moveLater_[i]) state_.fingers[i].position = movedTo_[i];
    releaseLater_[i] = pressedThisFrame_[i] = moveLater_[i] = false;
  }
  return out;
}

int Fingers::SlotOf(int64_t id, bool claim) {
  for (int i = 0; i < kSlots; ++i)
    if (touchUsed_[i] && touchIds_[i] == id) return i;
  if (!claim) return -1;
  for (int i = 0; i < kSlots; ++i)
    if (!touchUsed_[i] && !state_.fingers[i].pressed) {
      touchUsed_[i] = true;
      touchIds_[i] = id;
      return i;
    }
  return -1;
}

void Fingers::Free(int slot) {
  if (Valid(slot)) touchUsed_[slot] = false;
}

}  // namespace sdl
