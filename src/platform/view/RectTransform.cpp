/*
 * Computes where UI elements lie, from anchors down to screen pixels. Sizes are worked out afresh
 * from the parent's rectangle on each call, while positions live in the Transform and are brought
 * up to date by SyncLayout. Whatever reads a placement therefore syncs first, and the screen
 * functions build on ToScreen.
 */
#include "platform/view/RectTransform.h"

#include <algorithm>

#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"

namespace engine {

Rect LayoutRect(const GameObject* object) {
  if (!object) return {};
  // Tested before the RectTransform, since a root canvas takes its rectangle from the canvas and
  // not from anchors.
  if (auto* c = object->GetComponent<Canvas>(); c && c->isRoot()) return c->rect();
  if (auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
  Transform* parent = object->transform()->parent();
  return parent ? LayoutRect(parent->gameObject()) : Rect{};
}

namespace {
Rect ParentRect(const Component* c) {
  Transform* parent = c->transform()->parent();
  return parent ? LayoutRect(parent->gameObject()) : Rect{};
}
Vec2 Lerp(float a0, float a1, float b0, float b1, Vec2 t) { return {a0 + (a1 - a0) * t.x, b0 + (b1 - b0) * t.y}; }
}  // namespace

Rect RectTransform::rect() const {
  if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRoot()) return c->rect();
  Rect p = ParentRect(this);
  // With a parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20, w is 0.5 * 400 + 20 = 220;
  // pivot 0.5 then puts the left edge at -110.
  float w = (anchorMax.x - anchorMin.x) * p.width + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
  Rect p = ParentRect(this);
  Vec2 lo = {p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 hi = {p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  return Lerp(lo.x, hi.x, lo.y, hi.y, pivot);
}

void RectTransform::SyncLayout() const {
  // Only the nearest RectTransform ancestor is called, as it syncs its own ancestors in turn.
  // World() is right only once the whole chain has been placed.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* up = t->gameObject()->GetComponent<RectTransform>()) {
      up->SyncLayout();
      break;
    }
  Vec2 ref = AnchorReference();
  Vec3 local = transform()->localPosition();
  if (!synced_) {
    // First placement: the scene's anchoredPosition, or else its position, from the anchors.
    synced_ = true;
    Vec2 a = anchoredData_.x != kUnset ? anchoredData_ : Vec2{local.x, local.y};
    transform()->SetLocalPosition({ref.x + a.x, ref.y + a.y, local.z});
  } else if (!(ref == lastReference_)) {
    // Shifting by the difference keeps moves made directly on the Transform. If the reference goes
    // from 200 to 300, a local x of 190 becomes 290 and the anchored offset stays -10.
    transform()->SetLocalPosition({local.x + ref.x - lastReference_.x, local.y + ref.y - lastReference_.y, local.z});
  }
  lastReference_ = ref;
}

void RectTransform::Awake() { SyncLayout(); }

Vec2 RectTransform::anchoredPosition() const {
  SyncLayout();
  Vec3 local = transform()->localPosition();
  return {local.x - lastReference_.x, local.y - lastReference_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  // Brings lastReference_ up to date before it is used; with a stale one, the next sync would
  // shift the new position again.
  SyncLayout();
  Vec3 local = transform()->localPosition();
  transform()->SetLocalPosition({lastReference_.x + p.x, lastReference_.y + p.y, local.z});
}

void RectTransform::SetSize(Vec2 size) {
  Rect p = ParentRect(this);
  // The inverse of rect(): for a width of 250 with anchors spanning 200 of the parent, sizeDelta.x
  // becomes 50.
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.width, size.y - (anchorMax.y - anchorMin.y) * p.height};
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

Xform2 RectTransform::ToScreen(const Camera* camera) const {
  Canvas* c = canvas();
  if (!c) return {0, 0, 0, 0, 0, 0};
  SyncLayout();
  if (c->worldSpace()) {
    if (!camera) return {0, 0, 0, 0, 0, 0};
    return camera->WorldToScreen() * Xform2::FromAffine(transform()->World());
  }
  // Taking the placement relative to the canvas cancels the canvas object's own Transform, which
  // has no say on a screen canvas.
  Affine local = c->transform()->World().Inverse() * transform()->World();
  return c->ToScreen(camera) * Xform2::FromAffine(local);
}

Xform2 RectTransform::ToScreen() const {
  Canvas* c = canvas();
  return ToScreen(c && c->worldSpace() ? Camera::main() : nullptr);
}

Rect RectTransform::screenRect() const {
  Rect r = rect();
  Xform2 m = ToScreen();
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                     m.Apply({r.xMax(), r.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  // A turned element can have any corner outermost, so all four are compared.
  for (Vec2 p : corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
  Xform2 m = ToScreen();
  float det = m.a * m.d - m.b * m.c;
  // A zero scale, or the all-zero transform given without a canvas or camera, cannot be inverted
  // and contains no point.
  if (det == 0) return false;
  return rect().Contains(m.Inverse().Apply(pixel));
}

void RectTransform::Reflect(Reflector<RectTransform>& r) {
  r.Base<Component>();
  r.Field("anchorMin", &RectTransform::anchorMin);
  r.Field("anchorMax", &RectTransform::anchorMax);
  r.Field("pivot", &RectTransform::pivot);
  r.Field("sizeDelta", &RectTransform::sizeDelta);
  r.Field("anchoredPosition", &RectTransform::anchoredData_);
}

}  // namespace engine
