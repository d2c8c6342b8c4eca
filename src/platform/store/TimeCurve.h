#pragma once
// A value that changes over time, given by keys joined with cubic Hermite segments.
#include <vector>

namespace engine {

// One key: the curve passes through `value` at `time`. `inTangent` is the slope
// arriving at the key, `outTangent` the slope leaving it (value per unit of time).
// An infinite tangent on either side of a segment makes it a step.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// What the curve does outside its first and last key.
enum class CurveWrap {
  Clamp,     // hold the end value
  Loop,      // repeat the keyed span
  PingPong,  // repeat it forwards then backwards
};

class TimeCurve {
 public:
  // Keys in increasing time order.
  std::vector<CurveKey> keys;
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  // The value at time `t`: 0 with no keys, the key's value with one key. Between keys
  // k0 and k1 (s = (t - t0) / dt, dt = t1 - t0):
  //   v0 h00(s) + dt k0.outTangent h10(s) + v1 h01(s) + dt k1.inTangent h11(s),
  // or v0 until t1 when either of those tangents is infinite.
  float Evaluate(float t) const {
    // Most curves are one straight segment: no wrapping, walking or basis for them.
    float v;
    if (keys.size() == 2 && OnStraightSegment(t, &v)) return v;
    return EvaluateKeys(t);
  }

  // The number of keys.
  int length() const { return static_cast<int>(keys.size()); }
  // The time of key `i`, or 0 when there is no such key.
  float KeyTime(int i) const;

  // A straight line from (t0, v0) to (t1, v1), held beyond both ends.
  static TimeCurve Linear(float t0, float v0, float t1, float v1);
  // The value `v` from t0 to t1, held beyond both ends.
  static TimeCurve Constant(float t0, float t1, float v);

  // Sets every key's tangents to the slopes towards its neighbours (in: from the
  // previous key, out: to the next; the end keys use their only neighbour for both),
  // so that keys given as time and value alone are joined by straight lines.
  void SmoothLinearTangents();

 private:
  // Two keys whose tangents run along the chord (as SmoothLinearTangents sets
  // them), t inside: the line itself, which the Hermite form equals there.
  bool OnStraightSegment(float t, float* value) const {
    const CurveKey& a = keys[0];
    const CurveKey& b = keys[1];
    if (!(t >= a.time && t < b.time)) return false;
    float dt = b.time - a.time;
    float dv = b.value - a.value;
    float slope = dv / dt;
    if (a.outTangent != slope || b.inTangent != slope) return false;
    *value = a.value + dv * ((t - a.time) / dt);
    return true;
  }
  float EvaluateKeys(float t) const;
};

}  // namespace engine
