#pragma once
// A swipe pad: follows the finger from a press on its collider and, on release,
// reports the dominant direction of the drag and springs back. On release, in
// order: drag off; the larger of |dx| and |dy| decides (ties go to the vertical);
// the direction's event fires; the object returns to where the press began.
// A release where the pad has not moved at all decides nothing and fires
// nothing, where the last swipe's direction would otherwise be reported again.
// A tap is a player's move, not a fault of the scene, so it logs nothing.
#include <array>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Drag_Direction : public engine::Component {
 public:
  enum class Direction { None, Up, Down, Left, Right };
  friend constexpr std::array<const char*, 5> EnumNames(Direction) { return {"None", "Up", "Down", "Left", "Right"}; }

  void DragFinish();

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  static void Reflect(engine::Reflector<Drag_Direction>& r) {
    r.Base<engine::Component>();
    r.Field("upDragEvent", &Drag_Direction::upDragEvent);
    r.Field("downDragEvent", &Drag_Direction::downDragEvent);
    r.Field("leftDragEvent", &Drag_Direction::leftDragEvent);
    r.Field("rightDragEvent", &Drag_Direction::rightDragEvent);
    r.Method("DragFinish", &Drag_Direction::DragFinish);
  }

 private:
  void PositionX_Move();
  void PositionY_Move();
  void FireDirection();

  Direction direction = Direction::None;
  engine::Vec3 originPosition;
  bool drag = false;
  engine::Vec3 screenSpace;
  engine::Vec3 offset;
  engine::SceneEvent upDragEvent;
  engine::SceneEvent downDragEvent;
  engine::SceneEvent leftDragEvent;
  engine::SceneEvent rightDragEvent;
};

}  // namespace Tarvessa_Mirelow
