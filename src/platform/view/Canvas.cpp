#include "platform/view/Canvas.h"

#include <cmath>

#include "platform/view/Screen.h"

namespace engine {

float Canvas::scale() const {
  float s = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    float logW = std::log2(float(Screen::width()) / referenceResolution.x);
    float logH = std::log2(float(Screen::height()) / referenceResolution.y);
    float m = matchWidthOrHeight < 0 ? 0 : matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight;
    s = std::exp2(logW + (logH - logW) * m);
  }
  return s > 0 && std::isfinite(s) ? s : 1;
}

Vec2 Canvas::size() const {
  float s = scale();
  return {float(Screen::width()) / s, float(Screen::height()) / s};
}

Rect Canvas::rect() const {
  Vec2 sz = size();
  return {-sz.x / 2, -sz.y / 2, sz.x, sz.y};
}

Xform2 Canvas::ToScreen() const {
  float s = scale();
  return {s, 0, 0, s, float(Screen::width()) / 2, float(Screen::height()) / 2};
}

bool Canvas::isRoot() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Reflect(Reflector<Canvas>& r) {
  r.Base<Component>();
  r.Field("uiScaleMode", &Canvas::uiScaleMode);
  r.Field("referenceResolution", &Canvas::referenceResolution);
  r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.Field("scaleFactor", &Canvas::scaleFactor);
  r.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
