/*
 * Parses hex colours and clamps alpha for UI elements that draw. SetColor passes through
 * SetColorFromHex, which logs refused text and leaves the colour as it was.
 */
#include "platform/view/Graphic.h"

#include <cmath>

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view text, Color* out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form comes out opaque.
  float parts[4] = {1, 1, 1, 1};
  // Each step reads one digit pair after the '#'. In "#ff8000" the second pair, 80, is 128, stored
  // as about 0.5. Nothing is written to out until every pair has parsed.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    parts[i] = float(hi * 16 + lo) / 255.0f;
  }
  *out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

void SetColorFromHex(const Component* owner, std::string_view hex, Color* color) {
  if (ParseHexColor(hex, color)) return;
  Log::Error(owner->gameObject()->Path() + ":" + owner->type().name + ".SetColor: \"" + std::string(hex) +
             "\" is not a colour (expected #rrggbb or #rrggbbaa)");
}

float ClampUnit(float value) {
  if (!(value > 0)) return 0;  // also NaN
  return value > 1 ? 1 : value;
}

void Graphic::SetColor(std::string hex) { SetColorFromHex(this, hex, &color); }

void Graphic::SetAlpha(float alpha) { color.a = ClampUnit(alpha); }

void Graphic::Reflect(Reflector<Graphic>& r) {
  r.Base<Component>();
  r.Field("color", &Graphic::color);
  r.Field("raycastTarget", &Graphic::raycastTarget);
  r.Method("SetColor", &Graphic::SetColor);
  r.Method("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace engine
