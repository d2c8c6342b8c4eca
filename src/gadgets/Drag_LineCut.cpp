/*
 * Drives the blade from the polled mouse button in one Update, so a press anywhere counts, not
 * just one on the blade.
 */
#include "gadgets/Drag_LineCut.h"

#include "gadgets/DragGrip.h"
#include "platform/engine/FieldCheck.h"
#include "platform/input/Input.h"

namespace Tarvessa_Mirelow {

void Drag_LineCut::Update() {
  using engine::Input;
  engine::Collider2D* blade = engine::Checked(*this, thisCollider);
  if (!blade) return;
  if (Input::GetMouseButtonDown(0)) {
    drag::PlaceUnderPointer(transform());
    blade->SetEnabled(true);
    // Gripped after the placement, so the grip is taken from the blade's new position.
    drag::Grip(transform(), screenSpace, offset);
  }
  if (Input::GetMouseButton(0)) drag::Follow(transform(), screenSpace, offset);
  // Read again: enabling the collider may have run its moments.
  if (Input::GetMouseButtonUp(0))
    if (engine::Collider2D* c = thisCollider.Get()) c->SetEnabled(false);
}

}  // namespace Tarvessa_Mirelow
