#pragma once
// A blade that follows the finger anywhere on the screen. Every frame, in order:
// a press this frame moves it under the pointer (world z 0), enables thisCollider
// and grips; a held pointer follows; a release this frame disables thisCollider
// and leaves the blade where it is.
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"

namespace Tarvessa_Mirelow {

class Drag_LineCut : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<Drag_LineCut>& r) {
    r.Base<engine::Component>();
    r.Field("thisCollider", &Drag_LineCut::thisCollider).Required();
  }

 private:
  engine::Vec3 screenSpace;
  engine::Vec3 offset;
  engine::Ref<engine::Collider2D> thisCollider;
};

}  // namespace Tarvessa_Mirelow
