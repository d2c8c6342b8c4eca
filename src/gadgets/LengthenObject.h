#pragma once
// A figure that stretches as its handle (this object) is pulled up from where
// the last press began. Every frame while the handle is above that point and the
// pull is not complete: the body grows by 300 per unit, the eyes rise 2.8 per
// unit and the switch's y scale follows at 0.1 per unit; past 0.2 (2 units of
// pull) the pull completes, once and for good, and completeEvent fires last.
// A release before completion puts body, handle and eyes back and the switch's
// y scale to 0.
#include "platform/engine/Engine.h"
#include "platform/view/RectTransform.h"

namespace Tarvessa_Mirelow {

class LengthenObject : public engine::Component {
 public:
  void DragFinish();

  void Start() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  static void Reflect(engine::Reflector<LengthenObject>& r) {
    r.Base<engine::Component>();
    r.Field("targetEyes", &LengthenObject::targetEyes).Required();
    r.Field("targetRectTransform", &LengthenObject::targetRectTransform).Required();
    r.Field("switchTransform", &LengthenObject::switchTransform).Required();
    r.Field("completeEvent", &LengthenObject::completeEvent);
    r.Method("DragFinish", &LengthenObject::DragFinish);
  }

 private:
  // The three targets, or false (reported once per missing field).
  bool Targets(engine::Transform** eyes, engine::RectTransform** body, engine::Transform** sw);

  bool complete = false;
  engine::Vec3 originPosition;
  float originHeight = 0;
  float originPositionY = 0;
  bool drag = false;
  engine::Vec3 screenSpace;
  engine::Vec3 offset;
  engine::Vec3 originEyesPosition;
  engine::Ref<engine::Transform> targetEyes;
  engine::Ref<engine::RectTransform> targetRectTransform;
  engine::Ref<engine::Transform> switchTransform;
  engine::SceneEvent completeEvent;
};

}  // namespace Tarvessa_Mirelow
