/*
 * Stretches a figure from a single number, the handle's height above its press point. Start
 * records the rest sizes, the pointer handlers move the handle, and Update derives body, eyes and
 * switch from that height.
 */
#include "gadgets/LengthenObject.h"

#include "gadgets/DragGrip.h"
#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kBodyPerUnit = 300;
constexpr float kEyesPerUnit = 2.8f;
constexpr float kSwitchPerUnit = 0.1f;
constexpr float kSwitchFull = 0.2f;
}  // namespace

bool LengthenObject::Targets(engine::Transform** eyes, engine::RectTransform** body, engine::Transform** sw) {
  *eyes = targetEyes.Get();
  *body = targetRectTransform.Get();
  *sw = switchTransform.Get();
  // The out pointers are written even when the result is false, so callers must test it before
  // using them.
  return (*eyes && *body && *sw) || engine::CheckFields(*this);
}

void LengthenObject::Start() {
  engine::Transform *eyes, *sw;
  engine::RectTransform* body;
  if (!Targets(&eyes, &body, &sw)) return;
  originEyesPosition = eyes->localPosition();
  originHeight = body->rect().height;
  originPositionY = sw->localScale().y;
}

void LengthenObject::OnPointerDown() {
  originPosition = transform()->position();
  drag::Grip(transform(), screenSpace, offset);
  drag = true;
}

void LengthenObject::OnPointerDrag() {
  if (drag) drag::Follow(transform(), screenSpace, offset);
}

void LengthenObject::Update() {
  float dy = transform()->position().y - originPosition.y;
  if (!(dy > 0) || complete) return;
  engine::Transform *eyes, *sw;
  engine::RectTransform* body;
  if (!Targets(&eyes, &body, &sw)) return;
  // Computed from the recorded height, not added to the current one, so a handle held still does
  // not keep growing the body: 1 unit up stays at originHeight + 300.
  body->SetSize({body->rect().width, originHeight + kBodyPerUnit * dy});
  eyes->SetLocalPosition(originEyesPosition + engine::Vec3{0, kEyesPerUnit * dy, 0});
  float s = kSwitchPerUnit * dy;
  engine::Vec3 scale = sw->localScale();
  sw->SetLocalScale({scale.x, originPositionY + s, scale.z});
  if (s <= kSwitchFull) return;
  // Set before the event, so the pull already counts as complete while its handlers run.
  complete = true;
  completeEvent.Invoke();
}

void LengthenObject::OnPointerUp() {
  drag = false;
  if (complete) return;
  engine::Transform *eyes, *sw;
  engine::RectTransform* body;
  if (!Targets(&eyes, &body, &sw)) return;
  body->SetSize({body->rect().width, originHeight});
  transform()->SetPosition(originPosition);
  engine::Vec3 scale = sw->localScale();
  sw->SetLocalScale({scale.x, 0, scale.z});
  eyes->SetLocalPosition(originEyesPosition);
}

// Ends the following without resetting anything; the release still does that if the pull is not
// complete.
void LengthenObject::DragFinish() { drag = false; }

}  // namespace Tarvessa_Mirelow
