#include "gadgets/Touchpad.h"

namespace Tarvessa_Mirelow {

void Touchpad::Active() {
  engine::Image* image = thisImage.Get();
  if (!missing_.Check(image != nullptr, this, "thisImage")) return;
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
