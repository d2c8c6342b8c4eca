/*
 * Checks keyed curves: cubic Hermite segments between keys, steps made by infinite tangents, and
 * the clamp, loop and ping-pong rules outside the key range. Small builders supply the curves, and
 * a table compares Evaluate with values worked out by hand. The other tests cover single keys,
 * non-finite times, keys at equal times, derived tangents and access by index.
 */
#include "platform/store/TimeCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Leaves (0, 0) with slope 2 and arrives at (2, 4) with slope 1.
TimeCurve Bent() {
  TimeCurve c;
  // A key is time, value, in tangent, out tangent. The outer two tangents, both 0 here, have no
  // segment to shape.
  c.keys = {{0, 0, 0, 2}, {2, 4, 1, 0}};
  return c;
}

// Straight lines through (0, 0), (1, 10), (2, 4): lopsided, so wraps can be told apart.
TimeCurve Peak(CurveWrap pre, CurveWrap post) {
  TimeCurve c;
  c.keys = {{0, 0}, {1, 10}, {2, 4}};
  // Must follow the assignment of keys, since the tangents are derived from them.
  c.SmoothLinearTangents();
  c.preWrap = pre;
  c.postWrap = post;
  return c;
}

// Holds 1 until the key at time 1, then jumps to 3. An infinite tangent on either end of the
// segment is enough, so the flag picks which end carries it.
TimeCurve Step(bool onOutTangent) {
  TimeCurve c;
  c.keys = {{0, 1, 0, onOutTangent ? kInf : 0}, {1, 3, onOutTangent ? 0 : -kInf, 0}};
  return c;
}

TEST(TimeCurveTest, EvaluatesHandComputedValues) {
  using W = CurveWrap;
  // Peak spans 0 to 2. Looping, 5.5 is 1.5 into the third lap: 10 - 6 * 0.5 = 7, and -0.5 wraps to
  // 1.5 with the same result. Ping-pong turns 2.5 back to 1.5, also 7, while 4.25 is 0.25 into a
  // new forward pass and gives 2.5.
  const struct {
    const char* name;
    TimeCurve curve;
    float t, expected;
  } cases[] = {
      // s = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125, dt = 2
      {"hermite mid", Bent(), 1.0f, 0.125f * 2 * 2 + 0.5f * 4 - 0.125f * 2 * 1},
      // s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
      {"hermite quarter", Bent(), 0.5f, 0.140625f * 4 + 0.15625f * 4 - 0.046875f * 2},
      {"hermite at first key", Bent(), 0.0f, 0.0f},
      {"hermite at last key", Bent(), 2.0f, 4.0f},
      {"step start", Step(true), 0.0f, 1.0f},
      {"step holds", Step(true), 0.999f, 1.0f},
      {"step lands", Step(true), 1.0f, 3.0f},
      {"step from in tangent", Step(false), 0.5f, 1.0f},
      {"linear rise", Peak(W::Clamp, W::Clamp), 0.25f, 2.5f},
      {"linear fall", Peak(W::Clamp, W::Clamp), 1.5f, 7.0f},
      {"clamp before", Peak(W::Clamp, W::Clamp), -3.0f, 0.0f},
      {"clamp after", Peak(W::Clamp, W::Clamp), 9.0f, 4.0f},
      {"loop after", Peak(W::Clamp, W::Loop), 2.5f, 5.0f},
      {"loop after twice", Peak(W::Clamp, W::Loop), 5.5f, 7.0f},
      {"loop before", Peak(W::Loop, W::Clamp), -0.5f, 7.0f},
      {"pingpong after, going back", Peak(W::Clamp, W::PingPong), 2.5f, 7.0f},
      {"pingpong after, back at start", Peak(W::Clamp, W::PingPong), 4.0f, 0.0f},
      {"pingpong after, forward again", Peak(W::Clamp, W::PingPong), 4.25f, 2.5f},
      {"pingpong before", Peak(W::PingPong, W::Clamp), -0.5f, 5.0f},
      {"pingpong before, far", Peak(W::PingPong, W::Clamp), -2.5f, 7.0f},
      {"linear factory", TimeCurve::Linear(1, 2, 3, 6), 1.5f, 3.0f},
      {"linear factory clamps", TimeCurve::Linear(1, 2, 3, 6), 7.0f, 6.0f},
      {"constant factory", TimeCurve::Constant(0, 1, 5), 0.3f, 5.0f},
      {"no keys", TimeCurve{}, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name << " at t=" << c.t;
  }
}

TEST(TimeCurveTest, OneKeyIsConstantEverywhere) {
  TimeCurve c;
  // The tangents of 5 would show if a slope were applied, and the two wraps have a range of zero
  // length to cope with.
  c.keys = {{3, 7, 5, 5}};
  c.preWrap = CurveWrap::Loop;
  c.postWrap = CurveWrap::PingPong;
  for (float t : {-5.0f, 3.0f, 10.0f}) EXPECT_EQ(c.Evaluate(t), 7.0f) << t;
}

TEST(TimeCurveTest, WrapsSurviveOddInput) {
  TimeCurve c = Peak(CurveWrap::Loop, CurveWrap::PingPong);
  // Infinite times have no place within a lap, so they give the end values in spite of Loop and
  // PingPong.
  EXPECT_EQ(c.Evaluate(kInf), 4.0f);
  EXPECT_EQ(c.Evaluate(-kInf), 0.0f);
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);

  TimeCurve sameTime;
  // Both the slope and the loop length would divide by zero here. Time 3 lies after both keys, so
  // the last value, 5, is expected.
  sameTime.keys = {{1, 2}, {1, 5}};
  sameTime.postWrap = CurveWrap::Loop;
  sameTime.SmoothLinearTangents();
  EXPECT_EQ(sameTime.keys[0].outTangent, 0.0f) << "no division by zero";
  EXPECT_EQ(sameTime.Evaluate(3), 5.0f);
}

TEST(TimeCurveTest, SmoothLinearTangentsUseTheNeighbourSlopes) {
  TimeCurve c;
  c.keys = {{0, 0}, {1, 10}, {3, 4}};
  // The slopes are 10 / 1 = 10 and (4 - 10) / (3 - 1) = -3. The middle key takes one on each side;
  // an end key uses its single slope for both tangents.
  c.SmoothLinearTangents();
  EXPECT_EQ(c.keys[0].inTangent, 10.0f);
  EXPECT_EQ(c.keys[0].outTangent, 10.0f);
  EXPECT_EQ(c.keys[1].inTangent, 10.0f);
  EXPECT_EQ(c.keys[1].outTangent, -3.0f);
  EXPECT_EQ(c.keys[2].inTangent, -3.0f);
  EXPECT_EQ(c.keys[2].outTangent, -3.0f);
  // 0.125 is exact in binary, so the loop hits the keys at 1 and 3 without drift.
  for (float t = 0; t <= 3; t += 0.125f) {
    float expected = t <= 1 ? 10 * t : 10 - 3 * (t - 1);
    EXPECT_NEAR(c.Evaluate(t), expected, 1e-5f) << t;
  }
}

// A single straight segment takes a shorter way than the Hermite segments; both
// give the same line, the end keys exactly, and the wraps still apply.
TEST(TimeCurveTest, AStraightTwoKeyCurveIsTheSameLineAsTheGeneralPath) {
  TimeCurve line = TimeCurve::Linear(0.5f, -1, 2.5f, 7);
  TimeCurve viaMiddle;  // the same line with a middle key: three keys, the general path
  viaMiddle.keys = {{0.5f, -1}, {1.5f, 3}, {2.5f, 7}};
  viaMiddle.SmoothLinearTangents();
  for (float t = 0.5f; t <= 2.5f; t += 1.0f / 64) EXPECT_NEAR(line.Evaluate(t), viaMiddle.Evaluate(t), 1e-5f) << t;
  EXPECT_EQ(line.Evaluate(0.5f), -1.0f);
  EXPECT_EQ(line.Evaluate(2.5f), 7.0f);
  line.postWrap = CurveWrap::Loop;
  // The range is 2 long, so 3.5 wraps to 1.5, halfway along the line from -1 to 7.
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 3.0f);
  // The first value is -1 here, which tells "the first key's value" apart from a plain 0 for NaN.
  EXPECT_EQ(line.Evaluate(std::nanf("")), -1.0f);
}

TEST(TimeCurveTest, KeyAccess) {
  TimeCurve c = Peak(CurveWrap::Clamp, CurveWrap::Clamp);
  EXPECT_EQ(c.length(), 3);
  EXPECT_EQ(c.KeyTime(1), 1.0f);
  EXPECT_EQ(c.KeyTime(-1), 0.0f);
  // Gives 0, not the last key's time of 2, so a bad index is not clamped.
  EXPECT_EQ(c.KeyTime(3), 0.0f);
  EXPECT_EQ(TimeCurve{}.length(), 0);
}

}  // namespace
}  // namespace engine
