/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the list of
 * enabled cameras that the drawing code walks. The pixel viewport is worked out afresh from the
 * normalised rect and the screen size on each call, and the scale and both point conversions build
 * on it, so a changed rect or screen counts at once. Enabling and disabling maintain the shared
 * list in ViewState, whose order decides which camera main() finds.
 */
#include "platform/view/Camera.h"

#include <algorithm>

#include "platform/view/ViewState.h"
#include "platform/view/DrawList.h"
#include "platform/view/Screen.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Enabled() { return ViewState::Get().cameras; }

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// The camera's placement without its scale: the view is not stretched by it.
Affine View(const Camera& c) {
  return Affine::Compose(c.transform()->position(), c.transform()->rotation(), {1, 1, 1}).Inverse();
}
}  // namespace

void Camera::OnEnable() {
  std::erase_if(Enabled(), [](const Ref<Camera>& r) { return !r; });
  // Appending keeps the list in enabling order, which main() and the ties in allCameras() rely on.
  Enabled().push_back(this);
}

void Camera::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Camera>& r) { return r.Get() == this || !r; });
}

Rect Camera::pixelRect() const {
  // Corners are clamped, not the size: x = -0.5 with width 1 on an 800 pixel screen gives 0 to
  // 0.5, so 400 pixels.
  float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
  float w = float(Screen::width()), h = float(Screen::height());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1;
}

float Camera::pixelsPerUnit() const {
  Rect r = pixelRect();
  // Only the height sets the scale: 960 pixels at size 5 give 96 pixels per unit, and a wider
  // viewport shows more world.
  return orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = View(*this).Point(world);
  Rect r = pixelRect();
  float ppu = pixelsPerUnit();
  Vec2 c = r.center();
  return {c.x + v.x * ppu, c.y + v.y * ppu, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  float ppu = pixelsPerUnit();
  // An empty viewport or size has no inverse mapping, so the camera's own position stands in for
  // the division by zero.
  if (ppu <= 0) return transform()->position();
  Vec2 c = pixelRect().center();
  Vec3 v = {(screen.x - c.x) / ppu, (screen.y - c.y) / ppu, screen.z};
  return Affine::Compose(transform()->position(), transform()->rotation(), {1, 1, 1}).Point(v);
}

Xform2 Camera::WorldToScreen() const {
  float ppu = pixelsPerUnit();
  Vec2 c = pixelRect().center();
  return Xform2{ppu, 0, 0, ppu, c.x, c.y} * Xform2::FromAffine(View(*this));
}

bool Camera::InViewport(Vec2 pixel) const {
  // The far edges are excluded, so of two viewports meeting at x = 400 only the right one claims
  // that pixel.
  Rect r = pixelRect();
  return r.width > 0 && r.height > 0 && pixel.x >= r.x && pixel.x < r.xMax() && pixel.y >= r.y &&
         pixel.y < r.yMax();
}

Camera* Camera::main() {
  for (const Ref<Camera>& r : Enabled())
    if (Camera* c = r.Get(); c && c->isActiveAndEnabled() && c->gameObject()->name() == "Main Camera") return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& r : Enabled())
    if (Camera* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so equal depths stay in enabling order.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::ClearRenderTarget(Color color) {
  if (DrawList* list = DrawList::Recording()) list->Clear({0, 0, float(Screen::width()), float(Screen::height())}, color);
}

void Camera::Reflect(Reflector<Camera>& r) {
  r.Base<Component>();
  r.Field("orthographicSize", &Camera::orthographicSize);
  r.Field("depth", &Camera::depth);
  r.Field("clearColor", &Camera::clearColor);
  r.Field("clearFlags", &Camera::clearFlags);
  r.Field("rect", &Camera::rect);
}

}  // namespace engine
