/*
 * Turns pointer moments into a drag and, with lerp, a throw. The pointer handlers switch drag on
 * and off, Update samples the displacement while it is on, and Throw reads the last samples.
 */
#include "gadgets/Drag_ObjectMove.h"

#include "gadgets/DragGrip.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kSampleInterval = 0.1f;
constexpr float kThrowForce = 1000;
}  // namespace

void Drag_ObjectMove::Start() {
  originPosition = transform()->localPosition();
  // Without lerp here rig stays empty, and a press then leaves the body's velocity alone.
  if (lerp) rig = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void Drag_ObjectMove::OnPointerDown() {
  if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity({0, 0});
  positionSave = transform()->position();
  drag::Grip(transform(), screenSpace, offset);
  drag = true;
  touchEnterEvent.Invoke();
}

void Drag_ObjectMove::OnPointerDrag() {
  if (drag) drag::Follow(transform(), screenSpace, offset);
}

void Drag_ObjectMove::Update() {
  if (!drag) return;
  deltaTime += engine::Time::deltaTime();
  if (deltaTime <= kSampleInterval) return;
  deltaTime = 0;
  engine::Vec3 p = transform()->position();
  // Measured in world units from the press, not from the previous sample: 0.5 up gives 0.5 and a
  // push of 500.
  upDownForce = p.y - positionSave.y;
  leftRightForce = p.x - positionSave.x;
}

void Drag_ObjectMove::OnPointerUp() {
  drag = false;
  touchExitEvent.Invoke();
  if (lerp) Throw();
}

void Drag_ObjectMove::Throw() {
  engine::Rigidbody2D* body = rig.Get();
  if (!body) {
    if (!rigReported_) engine::LogError(*this, "rig", "lerp needs a Rigidbody2D on this object");
    rigReported_ = true;
    return;
  }
  // The vertical push goes the way of the drag, the horizontal one against it.
  body->AddForce({0, kThrowForce * upDownForce});
  body->AddForce({-kThrowForce * leftRightForce, 0});
}

// Stops the following and sampling only; a later release still fires touchExitEvent and, with
// lerp, throws.
void Drag_ObjectMove::DragFinish() { drag = false; }

void Drag_ObjectMove::PositionInitialize() { transform()->SetLocalPosition(originPosition); }

}  // namespace Tarvessa_Mirelow
