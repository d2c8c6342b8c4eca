#include "triggers/CurveFraction.h"

#include <algorithm>

namespace Tarvessa_Mirelow {

float CurveFraction(const engine::TimeCurve& curve, float t) { return std::clamp(curve.Evaluate(t), 0.0f, 1.0f); }

float CurveEndTime(const engine::TimeCurve& curve) {
  return curve.KeyTime(curve.length() - 1);
}

}  // namespace Tarvessa_Mirelow
