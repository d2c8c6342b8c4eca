#pragma once
// An invisible hotspot: before its first frame it makes thisSprite (when set)
// fully transparent, keeping its collider. Touch and PointerDown fire
// touchEvent, TouchFinish fires touchFinishEvent; a CameraRaycast in the scene
// calls them for the hotspot under the pointer.
#include "platform/engine/Engine.h"
#include "platform/view/SpriteRenderer.h"

namespace Tarvessa_Mirelow {

class TouchPoint : public engine::Component {
 public:
  void Touch();
  void PointerDown() { Touch(); }
  void TouchFinish();

  void Start() override;

  static void Reflect(engine::Reflector<TouchPoint>& r) {
    r.Base<engine::Component>();
    r.Field("thisSprite", &TouchPoint::thisSprite);
    r.Field("touchEvent", &TouchPoint::touchEvent);
    r.Field("touchFinishEvent", &TouchPoint::touchFinishEvent);
    r.Method("Touch", &TouchPoint::Touch);
    r.Method("PointerDown", &TouchPoint::PointerDown);
    r.Method("TouchFinish", &TouchPoint::TouchFinish);
  }

 private:
  engine::Ref<engine::SpriteRenderer> thisSprite;
  engine::SceneEvent touchEvent;
  engine::SceneEvent touchFinishEvent;
};

}  // namespace Tarvessa_Mirelow
