#pragma once
// A tilt switch on the device's y axis (upright or upside down). Every frame:
// activeEvent when the clamped y reading is strictly above range, otherwise
// finishEvent. One of the two fires on every frame, not only on changes; a
// range of 1 or more never activates.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Gyro_RotationZ : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<Gyro_RotationZ>& r) {
    r.Base<engine::Component>();
    r.Field("range", &Gyro_RotationZ::range);
    r.Field("activeEvent", &Gyro_RotationZ::activeEvent);
    r.Field("finishEvent", &Gyro_RotationZ::finishEvent);
  }

 private:
  engine::Vec3 dir;
  float range = 0.7f;
  engine::SceneEvent activeEvent;
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
