#pragma once
// Finds the TouchPoint under the pointer, every frame while exactly one finger
// touches the screen (the finger lifting this frame still counts): a press this
// frame fires the touch point at the press point, then, independently, a release
// this frame fires TouchFinish on the one at the release point. It looks through
// the UI. Each CameraRaycast dispatches on its own: two fire everything twice.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class TouchPoint;

class CameraRaycast : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<CameraRaycast>& r) { r.Base<engine::Component>(); }

 private:
  // The TouchPoint on the collider under the pointer, or nullptr.
  TouchPoint* Under() const;
};

}  // namespace Tarvessa_Mirelow
