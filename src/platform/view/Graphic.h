#pragma once
// The base of UI elements that draw (Image, Text): a colour, and whether the
// element takes the pointer (raycastTarget). An element that takes the pointer
// hides what lies below it, other UI and the world's colliders alike, from presses.
// A UI element needs a RectTransform on its object to be drawn or hit.
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace engine {

class Graphic : public Component {
 public:
  // Multiplies the element's own colours; alpha 0 is invisible (but still hit).
  Color color;
  bool raycastTarget = true;

  // For event bindings: "#rrggbb" or "#rrggbbaa"; other text is refused with an error line.
  void SetColor(std::string hex);
  // For event bindings: the colour's alpha, clamped to 0..1.
  void SetAlpha(float alpha);

  static void Reflect(Reflector<Graphic>& r);
};

// Reads "#rrggbb" or "#rrggbbaa" into `out`; false (out untouched) for other text.
bool ParseHexColor(std::string_view text, Color* out);
// `hex` into `*color` for a SetColor binding of `owner`; an error line names the owner.
void SetColorFromHex(const Component* owner, std::string_view hex, Color* color);
// `alpha` clamped to 0..1 (NaN reads as 0).
float ClampUnit(float value);

}  // namespace engine
