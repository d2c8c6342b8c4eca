/*
 * Registers the component's four pointer events by name, so that scene data can fill in what each
 * one calls.
 */
#include "platform/view/PointerEvents.h"

namespace engine {

void PointerEvents::Reflect(Reflector<PointerEvents>& r) {
  r.Base<Component>();
  r.Field("pointerDownEvent", &PointerEvents::pointerDownEvent);
  r.Field("pointerUpEvent", &PointerEvents::pointerUpEvent);
  r.Field("pointerEnterEvent", &PointerEvents::pointerEnterEvent);
  r.Field("pointerExitEvent", &PointerEvents::pointerExitEvent);
}

}  // namespace engine
