/*
 * Works out how a canvas's own units map to the screen, with one branch for world canvases and one
 * for screen canvases in both the rectangle and the map. A screen canvas derives its size and its
 * map from the same scale, so its rectangle exactly covers the screen. Enabled canvases are also
 * registered in their world's ViewState.
 */
#include "platform/view/Canvas.h"

#include <cmath>

#include "platform/view/ViewState.h"
#include "platform/view/Camera.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Screen.h"

namespace engine {

float Canvas::scale() const {
  float s = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
    float logW = std::log2(float(Screen::width()) / referenceResolution.x);
    float logH = std::log2(float(Screen::height()) / referenceResolution.y);
    float m = matchWidthOrHeight < 0 ? 0 : matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight;
    // Blending logarithms makes the mix a ratio: a screen twice the reference width at equal
    // height, with match 0.5, gives 2^0.5, about 1.41, not 1.5.
    s = std::exp2(logW + (logH - logW) * m);
  }
  // A zero-sized screen ends here as 0 or NaN; rect() divides by this result, so it must stay
  // positive and finite.
  return s > 0 && std::isfinite(s) ? s : 1;
}

Vec2 Canvas::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

Rect Canvas::rect() const {
  if (worldSpace()) {
    // The RectTransform's own fields: its rect() would ask this canvas again.
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    Vec2 sz = rt ? rt->sizeDelta : referenceResolution;
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // The pivot is the origin: 500 by 140 with pivot 0.5, 0.5 starts at -250, -70.
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
  }
  float s = scale();
  Vec2 sz = {float(Screen::width()) / s, float(Screen::height()) / s};
  return {-sz.x / 2, -sz.y / 2, sz.x, sz.y};
}

Xform2 Canvas::ToScreen(const Camera* camera) const {
  if (worldSpace())
    return camera ? camera->WorldToScreen() * Xform2::FromAffine(transform()->World()) : Xform2{0, 0, 0, 0, 0, 0};
  float s = scale();
  return {s, 0, 0, s, float(Screen::width()) / 2, float(Screen::height()) / 2};
}

Xform2 Canvas::ToScreen() const { return ToScreen(Camera::main()); }

// Kept for RootCanvases, which would otherwise walk every object each frame.
void Canvas::OnEnable() {
  // Uses the state of the world that owns this object, and OnDisable must remove from the same
  // one.
  auto& all = ViewState::Of(*gameObject()->scene()->world()).canvases;
  std::erase_if(all, [](const Ref<Canvas>& r) { return !r; });
  all.push_back(this);
}

void Canvas::OnDisable() {
  std::erase_if(ViewState::Of(*gameObject()->scene()->world()).canvases,
                [this](const Ref<Canvas>& r) { return r.Get() == this || !r; });
}

bool Canvas::isRoot() const {
  // Starts at the parent, so a canvas does not count itself.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Reflect(Reflector<Canvas>& r) {
  r.Base<Component>();
  r.Field("renderMode", &Canvas::renderMode);
  r.Field("uiScaleMode", &Canvas::uiScaleMode);
  r.Field("referenceResolution", &Canvas::referenceResolution);
  r.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.Field("scaleFactor", &Canvas::scaleFactor);
  r.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
