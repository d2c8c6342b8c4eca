/*
 * Exposes Text's own fields and SetText by name, on top of what Graphic reflects.
 */
#include "platform/view/Text.h"

namespace engine {

void Text::Reflect(Reflector<Text>& r) {
  r.Base<Graphic>();
  r.Field("text", &Text::text);
  r.Field("fontSize", &Text::fontSize);
  r.Field("alignment", &Text::alignment);
  r.Field("font", &Text::font);
  r.Method("SetText", &Text::SetText);
}

}  // namespace engine
