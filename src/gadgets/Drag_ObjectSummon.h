#pragma once
// An object that shows up under the finger at a press on its collider and
// follows it: the press moves it under the pointer (world z 0), shows thisImage
// and grips; every drag moment follows; the release hides thisImage and leaves
// the object where it is.
#include "platform/engine/Engine.h"
#include "platform/view/Image.h"

namespace Tarvessa_Mirelow {

class Drag_ObjectSummon : public engine::Component {
 public:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  static void Reflect(engine::Reflector<Drag_ObjectSummon>& r) {
    r.Base<engine::Component>();
    r.Field("thisImage", &Drag_ObjectSummon::thisImage).Required();
  }

 private:
  engine::Vec3 screenSpace;
  engine::Vec3 offset;
  engine::Ref<engine::Image> thisImage;
};

}  // namespace Tarvessa_Mirelow
