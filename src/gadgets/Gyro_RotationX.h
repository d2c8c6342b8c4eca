#pragma once
// An object that glides along its own x axis at speed * (clamped x reading)
// units per second while the reading is strictly outside the dead zone
// -range..range, in the directions `direction` allows. No bounds.
#include <array>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Gyro_RotationX : public engine::Component {
 public:
  enum class Direction { None, Left, Right, All };
  friend constexpr std::array<const char*, 4> EnumNames(Direction) { return {"None", "Left", "Right", "All"}; }

  void Update() override;

  static void Reflect(engine::Reflector<Gyro_RotationX>& r) {
    r.Base<engine::Component>();
    r.Field("direction", &Gyro_RotationX::direction);
    r.Field("speed", &Gyro_RotationX::speed);
    r.Field("range", &Gyro_RotationX::range);
  }

 private:
  void LeftMove();
  void RightMove();
  void AllMove();
  void Move();

  engine::Vec3 dir;
  Direction direction = Direction::None;
  float speed = 1;
  float range = 0.5f;
};

}  // namespace Tarvessa_Mirelow
