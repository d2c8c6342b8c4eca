#pragma once
// Pins the chosen world axes of its object to their values before the first
// frame; every frame, x then y then z, each a separate position write, so it
// corrects any movement: a drag, physics or an animation.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class HoldPosition : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<HoldPosition>& r) {
    r.Base<engine::Component>();
    r.Field("x_Hold", &HoldPosition::x_Hold);
    r.Field("y_Hold", &HoldPosition::y_Hold);
    r.Field("z_Hold", &HoldPosition::z_Hold);
  }

 private:
  float originX = 0;
  float originY = 0;
  float originZ = 0;
  bool x_Hold = false;
  bool y_Hold = false;
  bool z_Hold = false;
};

}  // namespace Tarvessa_Mirelow
