/*
 * Finds a curve's end through its last key's index, which is -1 for an empty curve.
 */
#include "triggers/CurveFraction.h"

namespace Tarvessa_Mirelow {

float CurveEndTime(const engine::TimeCurve& curve) {
  return curve.KeyTime(curve.length() - 1);
}

}  // namespace Tarvessa_Mirelow
