// The curve-driven animators: where a run takes its target, which events it
// fires on which frame, and what a callback re-entering the animator leads to.
#include <gtest/gtest.h>

#include <string>

#include "triggers/PositionEventTrigger.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using engine::Vec3;
using triggertest::Lines;

// Selects the part of Box's transform that a case compares after its last frame.
enum class Reads { Position, Angles, Scale };

class AnimatorTriggersTest : public triggertest::TriggerTest {
 protected:
  // Calls an operation on Box's component of `type` the way a binding does.
  void Call(const std::string& type, const char* method) {
    // Going through the registry by name lets one script drive animators of different classes. The
    // ASSERT lines leave only this helper, so a failed lookup marks the test as failed but does
    // not end it.
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(type);
    ASSERT_NE(info, nullptr) << type;
    engine::Component* c = world.FindScene("Test")->Find("Box")->GetComponent(*info);
    ASSERT_NE(c, nullptr) << type;
    info->FindMethods(method).at(0)->call(info->self(c), engine::Arg{});
  }
  Vec3 Read(Reads what) {
    engine::Transform* t = At("Box");
    if (what == Reads::Position) return t->position();
    if (what == Reads::Angles) return t->localEulerAngles();
    return t->localScale();
  }
};

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

// Curves for 1/8 s frames: a run ends on the third frame (0.375 s > 0.25 s, while
// exactly 0.25 s does not end it).
const char* const kSnap = R"({"keys": [[0, 1], [0.25, 1]]})";
// Each frame covers the curve's value times the way that remains, so this one halves the gap every
// frame. From x = 1 with a goal of 3, a run goes 2, 2.5, 2.75 and ends there, short of the goal.
const char* const kHalf = R"({"keys": [[0, 0.5], [0.25, 0.5]]})";
const char* const kLine = R"({"keys": [[0, 0], [1, 1]]})";  // ends on the ninth frame

// `more` is pasted straight after the curve, so any extra fields must begin with their own comma.
std::string Trigger(const std::string& type, const std::string& curve, const std::string& more) {
  return R"({"type": ")" + type + R"(", "targetTransform": "Box", "animationCurve": )" + curve + more + "}";
}
// Makes the animator's finishEvent call Active on the same component, so a new run is requested
// while the old one is still finishing.
std::string Again(const std::string& type) {
  return R"(, "finishEvent": [{"target": "Box", "component": ")" + type + R"(", "method": "Active"}])";
}

// Each case loads a fresh scene, plays its script one character per frame, then compares Box's
// final transform and the exact list of events with their frames.
TEST_F(AnimatorTriggersTest, RunsAndTheirEvents) {
  struct Case {
    const char* what;
    std::string type;
    std::string component;  // the trigger's JSON
    const char* scale;      // Box's local scale
    const char* script;     // per frame, acted on before it: a Active, r ReverseActive, f Finish, m move the marker
    Reads reads;
    Vec3 end;
    Lines events;  // "FRAME EVENT", frames counted from the first after Start
  };
  const std::string P = "PositionEventTrigger", R = "RotationEventTrigger", S = "ScalePerformanceEventTrigger",
                    B = "ButtonPerformance";
  // A destination is an offset, not a place: d2 takes Box from x = 1 to 3, and a second position
  // run to 5. Scale runs measure from the original scale instead, so s1 gives 2 however many runs
  // follow. A destinationTarget, by contrast, names the place itself and is read when the run
  // starts.
  const std::string d2 = R"(, "destination": [2, 0, 0])", s1 = R"(, "destination": [1, 1, 0])",
                    r10 = R"(, "destination": [0, 0, 10])";
  // A looping run covers the curve's share of the whole destination anew each frame. With kHalf
  // and d2 that is 1 per frame, so nine frames lead from 1 to 10, Finish notwithstanding. The
  // rotation adds 5 per frame and stops at Finish after five frames, at 25.
  const std::string loop = R"(, "loop": true)";
  // When finishEvent calls Active again, position and scale runs restart on the same frame: three
  // position runs begin within seven frames, giving 1 + 3 × 2 = 7. The rotation fires its
  // activeEvent too, but the run is stopped at once and the angle stays at 10. In the freezing
  // cases, two runs lead from 1 to 3 to 5; the reverse then returns to 1 without freezing and to 3
  // with it.
  const Case cases[] = {
      {"a snap curve lands on the first frame", P, Trigger(P, kSnap, d2), "[1,1,1]", "a.", Reads::Position,
       {3, 0, 0}, {"0 activeEvent"}},
      {"and finishes on the first frame past the last key", P, Trigger(P, kSnap, d2), "[1,1,1]", "a...",
       Reads::Position, {3, 0, 0}, {"0 activeEvent", "3 finishEvent"}},
      {"startActive runs before the first frame", P, Trigger(P, kSnap, d2 + R"(, "startActive": true)"),
       "[1,1,1]", "..", Reads::Position, {3, 0, 0}, {"0 activeEvent", "2 finishEvent"}},
      {"two position runs add their offsets", P, Trigger(P, kSnap, d2), "[1,1,1]", "a...a...", Reads::Position,
       {5, 0, 0}, {"0 activeEvent", "3 finishEvent", "4 activeEvent", "7 finishEvent"}},
      {"two scale runs end at the same scale", S, Trigger(S, kSnap, s1), "[1,1,1]", "a...a...", Reads::Scale,
       {2, 2, 1}, {"0 activeEvent", "3 finishEvent", "4 activeEvent", "7 finishEvent"}},
      {"a reverse run fires only the reverse events", P, Trigger(P, kSnap, d2), "[1,1,1]", "a...r...",
       Reads::Position, {1, 0, 0}, {"0 activeEvent", "3 finishEvent", "4 reverseActive", "7 reverseFinish"}},
      {"a forward run after it finishes as usual", P, Trigger(P, kSnap, d2), "[1,1,1]", "a...r...a...",
       Reads::Position, {3, 0, 0},
       {"0 activeEvent", "3 finishEvent", "4 reverseActive", "7 reverseFinish", "8 activeEvent", "11 finishEvent"}},
      {"without freezing, reverse goes back to the start", P, Trigger(P, kSnap, d2), "[1,1,1]", "a...a...r...",
       Reads::Position, {1, 0, 0},
       {"0 activeEvent", "3 finishEvent", "4 activeEvent", "7 finishEvent", "8 reverseActive", "11 reverseFinish"}},
      {"with freezing, to where the last run began", P,
       Trigger(P, kSnap, d2 + R"(, "freezeOriginPosition": true)"), "[1,1,1]", "a...a...r...", Reads::Position,
       {3, 0, 0},
       {"0 activeEvent", "3 finishEvent", "4 activeEvent", "7 finishEvent", "8 reverseActive", "11 reverseFinish"}},
      {"a marker moved during a run does not move the goal", P,
       Trigger(P, kLine, R"(, "destinationTarget": "Marker")"), "[1,1,1]", "am.......", Reads::Position, {0, 5, 0},
       {"0 activeEvent", "9 finishEvent"}},
      {"a curve ending at 0.5 stops short", P, Trigger(P, kHalf, d2), "[1,1,1]", "a...", Reads::Position,
       {2.75f, 0, 0}, {"0 activeEvent", "3 finishEvent"}},
      {"position Finish does not stop a run", P, Trigger(P, kLine, d2), "[1,1,1]", "a.f......", Reads::Position,
       {3, 0, 0}, {"0 activeEvent", "2 finishEvent", "9 finishEvent"}},
      {"scale Finish stops a run", S, Trigger(S, kLine, s1), "[1,1,1]", "a.f......", Reads::Scale,
       {1.34375f, 1.34375f, 1}, {"0 activeEvent", "2 finishEvent"}},
      {"a looping position run never finishes by itself, nor at Finish", P, Trigger(P, kHalf, d2 + loop),
       "[1,1,1]", "a....f...", Reads::Position, {10, 0, 0}, {"0 activeEvent", "5 finishEvent"}},
      {"a looping rotation stops at Finish", R, Trigger(R, kHalf, r10 + loop), "[1,1,1]", "a....f...",
       Reads::Angles, {0, 0, 25}, {"0 activeEvent", "5 finishEvent"}},
      {"a rotation run and its reverse", R, Trigger(R, kSnap, r10), "[1,1,1]", "a...r...", Reads::Angles,
       {0, 0, 0}, {"0 activeEvent", "3 finishEvent", "4 reverseActive", "7 reverseFinish"}},
      // finishEvent calling the same animator's Active.
      {"position: the new run goes ahead", P, Trigger(P, kSnap, d2 + Again(P)), "[1,1,1]", "a......",
       Reads::Position, {7, 0, 0},
       {"0 activeEvent", "3 finishEvent", "3 activeEvent", "6 finishEvent", "6 activeEvent"}},
      {"scale: the new run goes ahead", S, Trigger(S, kSnap, s1 + Again(S)), "[1,1,1]", "a......", Reads::Scale,
       {2, 2, 1}, {"0 activeEvent", "3 finishEvent", "3 activeEvent", "6 finishEvent", "6 activeEvent"}},
      {"rotation: the new run is stopped at once", R, Trigger(R, kSnap, r10 + Again(R)), "[1,1,1]", "a......",
       Reads::Angles, {0, 0, 10}, {"0 activeEvent", "3 finishEvent", "3 activeEvent"}},
      {"button: grows to 1.1 times its scale", B, R"({"type": "ButtonPerformance", "animationCurve": )" +
       std::string(kSnap) + "}", "[2,2,1]", "a...", Reads::Scale, {2.2f, 2.2f, 1.1f},
       {"0 activeEvent", "3 finishEvent"}},
      {"button: and back", B, R"({"type": "ButtonPerformance", "animationCurve": )" + std::string(kSnap) + "}",
       "[2,2,1]", "a...r...", Reads::Scale, {2, 2, 1},
       {"0 activeEvent", "3 finishEvent", "4 reverseActive", "7 reverseFinish"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(R"({"objects": [
      {"name": "Box", "position": [1, 0, 0], "scale": )" + std::string(c.scale) +
         R"(, "components": [)" + c.component + R"(]},
      {"name": "Marker", "position": [0, 5, 0]}]})");
    // A startActive run begins within this frame and already advances in it, so its finishEvent
    // comes on frame 2 instead of 3.
    Frames(1, 0.125f);  // Start
    int first = world.time().frameCount;
    // Calls are made between frames and carry the count of the frame before, so a call's event
    // number equals its index in the script: in "a...r..." the reverse starts at 4. The third
    // frame of the first run is number 3, hence "3 finishEvent".
    for (const char* step = c.script; *step; ++step) {
      if (*step == 'a') Call(c.type, "Active");
      if (*step == 'r') Call(c.type, "ReverseActive");
      if (*step == 'f') Call(c.type, "Finish");
      if (*step == 'm') At("Marker")->SetPosition({9, 9, 0});
      // 0.125 is exact in binary, so two frames sum to exactly 0.25 and no rounding can push a run
      // past its last key early.
      Frames(1, 0.125f);
    }
    ExpectNear(Read(c.reads), c.end);
    Lines got;
    // A note begins with its frame number and has the event name after its last dot. stoi reads
    // the leading number, and subtracting `first` makes the result independent of how many frames
    // earlier cases used.
    for (const std::string& e : Events())
      got.push_back(std::to_string(std::stoi(e) - first) + " " + e.substr(e.rfind('.') + 1));
    EXPECT_EQ(got, c.events);
    // The old scene gets a frame to go away before the next case loads one with the same object
    // names.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

// An object placed at a negative angle: the origin is taken in the angles the runs
// interpolate, so the way home is the way out backwards, not a turn past 300°.
TEST_F(AnimatorTriggersTest, ARotationFromANegativeAngleReturnsTheWayItCame) {
  // The goal is -30 + 90 = 60, and kHalf halves the gap each frame. Had the origin been taken as
  // 330, the first reverse frame would land at (48.75 + 330) / 2 = 189.375 instead of 9.375.
  Load(R"({"objects": [{"name": "Box", "rotation": [0, 0, -30], "components": [)" +
       Trigger("RotationEventTrigger", kHalf, R"(, "destination": [0, 0, 90])") + "]}]}");
  Frames(1, 0.125f);
  Call("RotationEventTrigger", "Active");
  Frames(3, 0.125f);  // halves the way each frame: 15, 37.5, 48.75
  ExpectNear(Read(Reads::Angles), {0, 0, 48.75f});
  Call("RotationEventTrigger", "ReverseActive");
  Frames(1, 0.125f);
  ExpectNear(Read(Reads::Angles), {0, 0, 9.375f});  // half of the way back to -30
  // The two frames give -10.3125 and then -20.15625; the run ends there, since a curve that stays
  // at 0.5 does not close the gap.
  Frames(2, 0.125f);
  ExpectNear(Read(Reads::Angles), {0, 0, -20.15625f});
}

// Each frame covers the curve's fraction of the way that remains, so the same
// curve covers more ground at a higher frame rate.
TEST_F(AnimatorTriggersTest, MotionDependsOnTheFrameRate) {
  // Every run loads its own scene and unloads it afterwards, so x starts from 0 each time and only
  // the frame length and count differ.
  auto run = [&](float dt, int frames) {
    Load(R"({"objects": [{"name": "Box", "components": [{"type": "PositionEventTrigger",
      "targetTransform": "Box", "animationCurve": {"keys": [[0, 0], [0.5, 1]]}, "destination": [10, 0, 0]}]}]})");
    Frames(1, dt);
    Get<PositionEventTrigger>("Box")->Active();
    Frames(frames, dt);
    float x = At("Box")->position().x;
    world.UnloadSceneAsync("Test");
    Frames(1);
    return x;
  };
  // On frame k the curve stands at k/30, so the part still to go after ten frames is 29/30 × 28/30
  // × … × 20/30, about 0.123. At 30 frames per second the factors are 14/15 down to 10/15, which
  // leave about 0.316.
  EXPECT_NEAR(run(1.0f / 60, 10), 8.769f, 0.001f);  // about 88 % after 10 frames
  EXPECT_NEAR(run(1.0f / 30, 5), 6.836f, 0.001f);   // the same sixth of a second at 30 frames per second
  EXPECT_NEAR(run(1.0f / 60, 20), 10.0f, 0.001f);   // within 0.01 % after 20 frames
}

TEST_F(AnimatorTriggersTest, ARunEndsOnTheFirstFramePastTheLastKeyAndLandsExactly) {
  Load(R"({"objects": [{"name": "Box", "components": [{"type": "PositionEventTrigger",
    "targetTransform": "Box", "animationCurve": {"keys": [[0, 0], [0.5, 1]]}, "destination": [10, 0, 0]}]}]})");
  Frames(1);
  Get<PositionEventTrigger>("Box")->Active();
  // Discards the activeEvent, so the loop below stops at the next event, the finish.
  Events();
  // The frame on which the accumulated frame times first exceed 0.5 s.
  float elapsed = 0;
  int expected = 0;
  // Repeats the accumulation in float instead of assuming 30 or 31 frames: thirty rounded
  // sixtieths need not sum to exactly 0.5, and that rounding decides the frame on which the run
  // ends.
  while (!(elapsed > 0.5f)) {
    elapsed += 1.0f / 60;
    ++expected;
  }
  int frames = 0;
  // The cap of 100 makes a run that never finishes fail the comparison below instead of hanging
  // the test.
  while (Events().empty() && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, expected);
  // Compared without tolerance: past the last key the curve gives 1, so the final frame covers all
  // that remains.
  EXPECT_EQ(At("Box")->position().x, 10.0f);
}

TEST_F(AnimatorTriggersTest, ScaleInitializeSetsTheSameScaleEachTime) {
  Load(R"({"objects": [
    {"name": "Box", "scale": [3, 3, 3], "components": [
      {"type": "ScaleInitialize", "targetScale": "Box", "localScaleValue": [0.5, 2, 1]}]}]})");
  auto* init = Get<ScaleInitialize>("Box");
  // The value replaces the scale and does not multiply it: 3, 3, 3 becomes 0.5, 2, 1. That is why
  // two calls in a row, after a change to 4, 4, 4, still give the same result.
  init->Initialize();
  ExpectNear(At("Box")->localScale(), {0.5f, 2, 1});
  At("Box")->SetLocalScale({4, 4, 4});
  init->Initialize();
  init->Initialize();
  ExpectNear(At("Box")->localScale(), {0.5f, 2, 1});
  EXPECT_EQ(Events(), Lines{});
}

}  // namespace
