#pragma once
// An object that follows the finger from a press on its collider and, with lerp,
// is thrown on release. Order of work:
//   press:   velocity to 0 (when rig is set), positionSave, grip, drag on, then
//            touchEnterEvent
//   frame:   while dragging, every 0.1 s (strictly past) the whole displacement
//            since the press is sampled into upDownForce / leftRightForce
//   release: drag off, touchExitEvent, then (lerp) the throw: a force of
//            (0, 1000 * upDownForce) then (-1000 * leftRightForce, 0), each for one
//            physics step (velocity change force * step / mass)
// The samples survive the press: a tap shorter than 0.1 s throws with the last ones.
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody2D.h"

namespace Tarvessa_Mirelow {

class Drag_ObjectMove : public engine::Component {
 public:
  void DragFinish();
  void PositionInitialize();

  void Start() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  static void Reflect(engine::Reflector<Drag_ObjectMove>& r) {
    r.Base<engine::Component>();
    r.Field("lerp", &Drag_ObjectMove::lerp);
    r.Field("touchEnterEvent", &Drag_ObjectMove::touchEnterEvent);
    r.Field("touchExitEvent", &Drag_ObjectMove::touchExitEvent);
    r.Method("DragFinish", &Drag_ObjectMove::DragFinish);
    r.Method("PositionInitialize", &Drag_ObjectMove::PositionInitialize);
  }

 private:
  void Throw();

  float deltaTime = 0;
  engine::Ref<engine::Rigidbody2D> rig;
  float upDownForce = 0;
  float leftRightForce = 0;
  bool drag = false;
  engine::Vec3 screenSpace;
  engine::Vec3 offset;
  engine::Vec3 originPosition;
  engine::Vec3 positionSave;
  bool lerp = false;
  engine::SceneEvent touchEnterEvent;
  engine::SceneEvent touchExitEvent;
  bool rigReported_ = false;
};

}  // namespace Tarvessa_Mirelow
