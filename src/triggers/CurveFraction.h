#pragma once
// Helpers the curve-driven triggers share.
#include "platform/store/TimeCurve.h"
#include "triggers/MissingReport.h"

namespace Tarvessa_Mirelow {

// The curve's value at `t`, clamped to 0..1: the fraction of the remaining way
// an animator covers on one frame.
float CurveFraction(const engine::TimeCurve& curve, float t);

// The time of the curve's last key (0 for a curve without keys, which is
// reported once as animationCurve not set).
float CurveEndTime(const engine::TimeCurve& curve, MissingReport& missing, const engine::Component* owner);

}  // namespace Tarvessa_Mirelow
