#pragma once
// An inert component: stages put it on their root as a "tilt stage" tag. It has
// no fields and does nothing.
#include "platform/engine/Engine.h"

class Gyro_Acceleration : public engine::Component {
 public:
  static void Reflect(engine::Reflector<Gyro_Acceleration>& r) { r.Base<engine::Component>(); }
};
