/*
 * Takes a fresh reading each frame and lets the chosen direction decide whether Move runs.
 */
#include "gadgets/Gyro_RotationX.h"

#include "gadgets/TiltReading.h"

namespace Tarvessa_Mirelow {

void Gyro_RotationX::Update() {
  dir = tilt::Reading(tilt::Axis::X);
  switch (direction) {
    case Direction::Left: LeftMove(); break;
    case Direction::Right: RightMove(); break;
    case Direction::All: AllMove(); break;
    case Direction::None: break;
  }
}

void Gyro_RotationX::LeftMove() {
  if (dir.x < -range) Move();
}

void Gyro_RotationX::RightMove() {
  if (dir.x > range) Move();
}

void Gyro_RotationX::AllMove() {
  if (dir.x > range || dir.x < -range) Move();
}

void Gyro_RotationX::Move() {
  // The range tests need the plain reading, so it becomes a step only here: reading 0.8, speed 2
  // and a 0.02 s frame give 0.032 units.
  dir = dir * engine::Time::deltaTime();
  tilt::MoveInOwnAxes(transform(), dir * speed);
}

}  // namespace Tarvessa_Mirelow
