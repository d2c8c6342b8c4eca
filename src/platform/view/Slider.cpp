/*
 * Turns presses, calls and scene data into a cleaned value and shows it by moving anchors.
 * SetFromScreenPoint hands its result to SetValue, which cleans, stores, redraws and only then
 * notifies, so listeners see finished state. Awake and SetValueWithoutNotify do the same without
 * the event.
 */
#include "platform/view/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clean(float v) const {
  // The limits may come in either order, but std::clamp needs the lower first. It would also let
  // NaN through, hence the check before it.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  float range = maxValue - minValue;
  // A backwards range works too: from 10 to 0, value 7 gives -3 / -10 = 0.3.
  return range == 0 ? 0 : std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetValue(float v) {
  float clean = Clean(v);
  if (clean == value_) return;
  value_ = clean;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetFromScreenPoint(Vec2 pixel) {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt || !interactable) return;
  Xform2 m = rt->ToScreen();
  // A map squashed flat has no inverse; Inverse would return zeros and send every pixel to the
  // origin.
  if (m.a * m.d - m.b * m.c == 0) return;
  Vec2 p = m.Inverse().Apply(pixel);
  Rect r = rt->rect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float span = horizontal ? r.width : r.height;
  if (span <= 0) return;
  float t = std::clamp(horizontal ? (p.x - r.x) / span : (p.y - r.y) / span, 0.0f, 1.0f);
  // RightToLeft, pressed a quarter of the way from the left: t turns from 0.25 into 0.75.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Release() { onRelease.Invoke(); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float Vec2::*axis = horizontal ? &Vec2::x : &Vec2::y;
  if (RectTransform* fill = fillRect.Get()) {
    // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    fill->anchorMin.*axis = reversed ? 1 - t : 0;
    fill->anchorMax.*axis = reversed ? 1 : t;
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reversed ? 1 - t : t;
    handle->anchorMin.*axis = at;
    handle->anchorMax.*axis = at;
  }
}

void Slider::Awake() {
  value_ = Clean(value_);
  UpdateVisuals();
}

void Slider::Reflect(Reflector<Slider>& r) {
  r.Base<Component>();
  r.Field("minValue", &Slider::minValue);
  r.Field("maxValue", &Slider::maxValue);
  r.Field("wholeNumbers", &Slider::wholeNumbers);
  r.Field("direction", &Slider::direction);
  r.Field("interactable", &Slider::interactable);
  r.Field("fillRect", &Slider::fillRect);
  r.Field("handleRect", &Slider::handleRect);
  r.Field("onValueChanged", &Slider::onValueChanged);
  r.Field("onRelease", &Slider::onRelease);
  r.Field("value", &Slider::value_);
  r.Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
