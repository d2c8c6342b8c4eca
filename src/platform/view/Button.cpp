/*
 * Fires the button's event on a click that is currently allowed, and registers its fields and
 * callable methods by name.
 */
#include "platform/view/Button.h"

namespace engine {

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::Reflect(Reflector<Button>& r) {
  r.Base<Component>();
  r.Field("onClick", &Button::onClick);
  r.Field("interactable", &Button::interactable);
  r.Method("Click", &Button::Click);
  r.Method("SetInteractable", &Button::SetInteractable);
}

}  // namespace engine
