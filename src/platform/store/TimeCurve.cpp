#include "platform/store/TimeCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The slope of the straight line from `a` to `b`; 0 when they share a time.
float Slope(const CurveKey& a, const CurveKey& b) {
  float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

// Maps `t` into the keyed span [start, start + span] by repeating it (Loop) or by
// repeating it forwards then backwards (PingPong).
float WrapTime(float t, float start, float span, CurveWrap mode) {
  float period = mode == CurveWrap::PingPong ? 2 * span : span;
  float u = std::fmod(t - start, period);
  if (u < 0) u += period;
  if (mode == CurveWrap::PingPong && u > span) u = period - u;
  return start + u;
}

// The Hermite segment from k0 to k1 at time t (t0 <= t < t1).
float Segment(const CurveKey& k0, const CurveKey& k1, float t) {
  float dt = k1.time - k0.time;
  if (!(dt > 0)) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

float TimeCurve::EvaluateKeys(float t) const {
  const size_t n = keys.size();
  if (n == 0) return 0.0f;
  const CurveKey* k = keys.data();
  if (n == 1 || std::isnan(t)) return k[0].value;
  const CurveKey& first = k[0];
  const CurveKey& last = k[n - 1];
  if (t < first.time || t > last.time) {
    float span = last.time - first.time;
    bool canWrap = span > 0 && std::isfinite(t);
    CurveWrap mode = t < first.time ? preWrap : postWrap;
    if (mode == CurveWrap::Clamp || !canWrap) return t < first.time ? first.value : last.value;
    t = WrapTime(t, first.time, span, mode);
  }
  // The first key later than t: a short walk for the few keys curves usually have.
  size_t next = 0;
  if (n <= 8) {
    while (next < n && !(t < k[next].time)) ++next;
  } else {
    next = size_t(std::upper_bound(keys.begin(), keys.end(), t,
                                   [](float time, const CurveKey& key) { return time < key.time; }) -
                  keys.begin());
  }
  if (next == n) return last.value;
  if (next == 0) return first.value;
  return Segment(k[next - 1], k[next], t);
}

float TimeCurve::KeyTime(int i) const {
  if (i < 0 || i >= length()) return 0.0f;
  return keys[static_cast<size_t>(i)].time;
}

TimeCurve TimeCurve::Linear(float t0, float v0, float t1, float v1) {
  TimeCurve curve;
  curve.keys = {{t0, v0}, {t1, v1}};
  curve.SmoothLinearTangents();
  return curve;
}

TimeCurve TimeCurve::Constant(float t0, float t1, float v) {
  TimeCurve curve;
  curve.keys = {{t0, v}, {t1, v}};
  return curve;
}

void TimeCurve::SmoothLinearTangents() {
  const size_t n = keys.size();
  if (n < 2) {
    for (CurveKey& key : keys) key.inTangent = key.outTangent = 0.0f;
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    keys[i].inTangent = i > 0 ? Slope(keys[i - 1], keys[i]) : Slope(keys[0], keys[1]);
    keys[i].outTangent = i + 1 < n ? Slope(keys[i], keys[i + 1]) : Slope(keys[n - 2], keys[n - 1]);
  }
}

}  // namespace engine
