#pragma once
// Helpers the curve-driven triggers share.
#include <algorithm>

#include "platform/engine/World.h"
#include "platform/store/TimeCurve.h"

namespace Tarvessa_Mirelow {

// The curve's value at `t`, clamped to 0..1: the fraction of the remaining way
// an animator covers on one frame.
inline float CurveFraction(const engine::TimeCurve& curve, float t) {
  return std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

// The time of the curve's last key (0 for a curve without keys).
float CurveEndTime(const engine::TimeCurve& curve);

// One run of a curve-driven animator (Position, Rotation, ScalePerformance,
// ButtonPerformance): running or not, out or back, and the time it has taken.
struct CurveRun {
  bool isPerformance = false;
  bool reverse = false;
  float deltaTime = 0;
  float animationCurveEndTime = 0;

  // A new run from time 0, back towards the origin when `backwards`.
  void Begin(bool backwards) {
    deltaTime = 0;
    reverse = backwards;
    isPerformance = true;
  }
  // Moves the run on by this frame's time; the fraction of the remaining way to cover.
  float Advance(const engine::TimeCurve& curve) {
    deltaTime += engine::Time::deltaTime();
    return CurveFraction(curve, deltaTime);
  }
  // Whether the run has passed the curve's last key.
  bool Over() const { return deltaTime > animationCurveEndTime; }
  // Stops the run and starts its clock again; whether it was going back.
  bool End() {
    bool wasReverse = reverse;
    isPerformance = false;
    deltaTime = 0;
    return wasReverse;
  }
};

}  // namespace Tarvessa_Mirelow
