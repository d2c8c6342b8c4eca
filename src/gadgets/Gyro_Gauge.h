#pragma once
// A slider that glides along its own x axis with the tilt, at most 1 unit per
// second, inside local x -2..2. Every frame: the clamped x reading times the
// frame time is the step; strictly inside the bounds it moves by the step; at or
// past a bound it is put back just inside (-1.99 or 1.99) and does not move that
// frame. Placed exactly on a bound it never moves.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Gyro_Gauge : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::Reflector<Gyro_Gauge>& r) { r.Base<engine::Component>(); }

 private:
  engine::Vec3 dir;
};

}  // namespace Tarvessa_Mirelow
