/*
 * Translates SDL mouse and touch events into presses, moves and releases on finger slots, in the
 * box's y-up pixels. Mouse buttons have fixed slots, while touches find theirs by id. Presses must
 * land inside the box; later positions are clamped to it.
 */
#include "platform/sdl/Pointers.h"

namespace sdl {

void Pointers::Button(const Letterbox& box, Uint8 button, bool down, float x, float y) {
  int index = button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : -1;
  if (index < 0) return;
  int slot = index == 0 ? 0 : Fingers::kSlots - 1;
  engine::Vec2 at = box.FromWindow(x, y);
  if (down && box.Inside(at)) {
    fingers_.Press(slot, at);
    held_[index] = true;
  } else if (!down && held_[index]) {
    fingers_.Release(slot, box.Clamp(at));
    held_[index] = false;
  }
}

void Pointers::MouseMove(const Letterbox& box, float x, float y) {
  fingers_.Move(0, box.Clamp(box.FromWindow(x, y)));
}

void Pointers::Touch(const Letterbox& box, Uint32 type, int64_t id, float nx, float ny) {
  engine::Vec2 at = box.FromTouch(nx, ny);
  if (type == SDL_FINGERDOWN) {
    if (box.Inside(at)) fingers_.Press(fingers_.SlotOf(id, true), at);
    return;
  }
  int slot = fingers_.SlotOf(id, false);  // -1 for a touch that began on a bar: ignored
  if (type == SDL_FINGERMOTION) {
    fingers_.Move(slot, box.Clamp(at));
  } else if (type == SDL_FINGERUP) {
    // Release comes before Free, while the slot still belongs to this touch.
    fingers_.Release(slot, box.Clamp(at));
    fingers_.Free(slot);
  }
}

}  // namespace sdl
