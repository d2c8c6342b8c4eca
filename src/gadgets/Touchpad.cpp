/*
 * Flips able and sets the matching colour before firing the event; without an image nothing
 * changes, able included.
 */
#include "gadgets/Touchpad.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void Touchpad::Active() {
  engine::Image* image = engine::Checked(*this, thisImage);
  if (!image) return;
  if (able) {
    able = false;
    image->color = {1, 1, 1, 1};
    deactiveEvent.Invoke();
  } else {
    able = true;
    image->color = {0, 1, 0, 1};
    activeEvent.Invoke();
  }
}

}  // namespace Tarvessa_Mirelow
