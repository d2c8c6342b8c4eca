/*
 * Ties the image's visibility to the press: the handlers show it, move the object with the pointer
 * and hide it again.
 */
#include "gadgets/Drag_ObjectSummon.h"

#include "gadgets/DragGrip.h"
#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void Drag_ObjectSummon::OnPointerDown() {
  engine::Image* image = engine::Checked(*this, thisImage);
  if (!image) return;
  drag::PlaceUnderPointer(transform());
  image->SetEnabled(true);
  drag::Grip(transform(), screenSpace, offset);
}

void Drag_ObjectSummon::OnPointerDrag() {
  // A missing image stops the follow too, since the press then took no grip.
  if (thisImage) drag::Follow(transform(), screenSpace, offset);
}

void Drag_ObjectSummon::OnPointerUp() {
  if (engine::Image* image = thisImage.Get()) image->SetEnabled(false);
}

}  // namespace Tarvessa_Mirelow
