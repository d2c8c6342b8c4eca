#pragma once
// A tilt switch on the device's z axis (face up or down). Every frame:
// activeEvent when the clamped z reading is strictly above range, otherwise
// finishEvent. One of the two fires on every frame, not only on changes; a
// range of 1 or more never activates.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Gyro_RotationY : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<Gyro_RotationY>& r) {
    r.Base<engine::Component>();
    r.Field("range", &Gyro_RotationY::range);
    r.Field("activeEvent", &Gyro_RotationY::activeEvent);
    r.Field("finishEvent", &Gyro_RotationY::finishEvent);
  }

 private:
  engine::Vec3 dir;
  float range = 0.7f;
  engine::SceneEvent activeEvent;
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
