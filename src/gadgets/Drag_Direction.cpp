/*
 * Turns a drag into one of four direction events. The object follows the pointer from press to
 * release, its displacement from originPosition picks the direction, and it then returns to where
 * it started.
 */
#include "gadgets/Drag_Direction.h"

#include <cmath>

#include "gadgets/DragGrip.h"

namespace Tarvessa_Mirelow {

void Drag_Direction::OnPointerDown() {
  originPosition = transform()->position();
  drag::Grip(transform(), screenSpace, offset);
  drag = true;
}

void Drag_Direction::OnPointerDrag() {
  if (drag) drag::Follow(transform(), screenSpace, offset);
}

void Drag_Direction::OnPointerUp() {
  drag = false;
  engine::Vec3 p = transform()->position();
  float dx = std::fabs(p.x - originPosition.x);
  float dy = std::fabs(p.y - originPosition.y);
  // No movement means no event, so a plain tap does not repeat the direction of an earlier drag.
  if (dx == 0 && dy == 0) {
    transform()->SetPosition(originPosition);
    return;
  }
  // The longer axis wins and a tie goes to vertical: a move of (3, -4) gives Down. The chosen axis
  // has moved, so its helper sets a new direction.
  if (dx > dy) PositionX_Move();
  else PositionY_Move();
  FireDirection();
  // Put back after the event, so handlers still see the object where it was dropped.
  transform()->SetPosition(originPosition);
}

void Drag_Direction::PositionX_Move() {
  float x = transform()->position().x;
  if (x > originPosition.x) direction = Direction::Right;
  else if (x < originPosition.x) direction = Direction::Left;
}

void Drag_Direction::PositionY_Move() {
  float y = transform()->position().y;
  if (y > originPosition.y) direction = Direction::Up;
  else if (y < originPosition.y) direction = Direction::Down;
}

void Drag_Direction::FireDirection() {
  switch (direction) {
    case Direction::Up: upDragEvent.Invoke(); break;
    case Direction::Down: downDragEvent.Invoke(); break;
    case Direction::Left: leftDragEvent.Invoke(); break;
    case Direction::Right: rightDragEvent.Invoke(); break;
    case Direction::None: break;
  }
}

// Stops the following without firing an event or moving the object back.
void Drag_Direction::DragFinish() { drag = false; }

}  // namespace Tarvessa_Mirelow
