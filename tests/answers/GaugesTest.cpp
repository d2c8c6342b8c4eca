// The three gauges: fill amounts unit by unit, the frames a hold unit takes, and
// the half and full events firing where and as often as they should.
#include <gtest/gtest.h>

#include <string>

#include "answers/GaugeBar.h"
#include "answers/GaugeBarKeep.h"
#include "answers/GaugeBarKeepClick.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using stagetest::TallyCall;

// Drives three gauges by taps, holds and idle frames and reads the result from the image's fill
// amount, which is the gauge's value divided by its maximum. Expected values rest on whole frames
// at 60 a second: a held GaugeBarKeep gains a unit every 7 frames and a released one loses a unit
// every 13. The half and full events are bound to Tally objects, and Take() empties their record,
// so each check covers only what fired since the one before.
class GaugesTest : public stagetest::StageTest {
 protected:
  // One gauge of `type` on "Gauge" with its fields, filling "Canvas/Bar".
  void LoadGauge(const std::string& type, const std::string& fields) {
    // The given fields are appended after the last event, so they must start with a comma or be
    // empty. Only GaugeBarKeepClick is given a half event.
    Load(R"({"objects": [
      {"name": "Half", "components": [{"type": "Tally"}]},
      {"name": "Full", "components": [{"type": "Tally"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0}]}]},
      {"name": "Gauge", "components": [{"type": ")" + type + R"(", "targetImage": "Canvas/Bar",
        "maxValueEvent": )" + TallyCall("Full") + (type == "GaugeBarKeepClick" ? ", \"halfValueEvent\": " + TallyCall("Half") : "") +
         fields + "}]}]}");
  }
  float Fill() { return world.Find("Canvas/Bar")->GetComponent<engine::Image>()->fillAmount; }
  // Frames at 60 fps until the fill changes (at most `limit`); how many it took.
  int FramesToChange(int limit = 1000) {
    // An exact comparison is enough because the fill stays the same between units.
    float before = Fill();
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (Fill() != before) return n;
    }
    return -1;
  }
};

TEST_F(GaugesTest, TapGaugeFillsClampsFiresWhenFullAndStopsAtZero) {
  struct Case {
    const char* what;
    float maxValue;
    const char* taps;  // p: CountPlus, m: CountMinus
    std::vector<float> fills;
    Lines fired;
  };
  // With a maximum of 2.5 the taps give 1 / 2.5 = 0.4 and 2 / 2.5 = 0.8, and the third is cut from
  // 3 to 2.5, which is full. In the first case the fourth tap adds nothing but fires the full
  // event again.
  const Case cases[] = {
      {"three thirds, then full again", 3, "pppp", {1 / 3.0f, 2 / 3.0f, 1, 1}, {"Full", "Full"}},
      {"minus at zero stays at zero", 3, "mpm", {0, 1 / 3.0f, 0}, {}},
      {"a fractional maximum clamps", 2.5f, "ppp", {0.4f, 0.8f, 1}, {"Full"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadGauge("GaugeBar", ", \"maxValue\": " + std::to_string(c.maxValue));
    auto* gauge = Get<GaugeBar>("Gauge");
    std::vector<float> fills;
    for (const char* t = c.taps; *t; ++t) {
      if (*t == 'p') gauge->CountPlus();
      else gauge->CountMinus();
      fills.push_back(Fill());
    }
    // Stops here on a length mismatch, since the loop below indexes both lists.
    ASSERT_EQ(fills.size(), c.fills.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_FLOAT_EQ(fills[i], c.fills[i]) << i;
    EXPECT_EQ(Take(), c.fired);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(GaugesTest, HoldGaugeUnitsTakeSevenAndThirteenFramesAndFullIsFinal) {
  LoadGauge("GaugeBarKeep", "");
  Frames(1);
  auto* gauge = Get<GaugeBarKeep>("Gauge");
  gauge->Active();
  int frames = 0;
  for (int unit = 1; unit <= 10; ++unit) {
    int n = FramesToChange();
    EXPECT_EQ(n, 7) << unit;
    frames += n;
    EXPECT_FLOAT_EQ(Fill(), unit / 10.0f);
  }
  EXPECT_EQ(frames, 70);
  EXPECT_EQ(Take(), Lines{"Full"});
  gauge->Finish();
  // Long enough to lose 9 units at 13 frames each, so a fill still at 1 shows that a full gauge no
  // longer falls.
  Frames(120);
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(GaugesTest, UntouchedHoldGaugeFallsBelowZeroAndMustClimbBack) {
  LoadGauge("GaugeBarKeep", "");
  Frames(240);  // 4 seconds, a unit per 13 frames
  // 240 / 13 gives 18 whole units, and -18 / 10 = -1.8.
  EXPECT_FLOAT_EQ(Fill(), -1.8f);  // -18 units; the bar draws it empty
  auto* gauge = Get<GaugeBarKeep>("Gauge");
  gauge->Active();
  int frames = 0;
  // The frame limit ends the loop if the full event never comes.
  while (Take().empty() && frames < 1000) {
    Frames(1);
    ++frames;
  }
  // The climb runs from -18 to 10; the 6 frames left over from the fall don't lengthen it.
  EXPECT_EQ(frames, 196);  // 28 units of 7 frames
}

TEST_F(GaugesTest, HoldForHalfASecondThenReleaseForHalfASecond) {
  LoadGauge("GaugeBarKeep", "");
  Frames(1);
  auto* gauge = Get<GaugeBarKeep>("Gauge");
  gauge->Active();
  Frames(30);
  // 30 / 7 gives 4 whole units.
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
  gauge->Finish();
  Frames(30);
  // 30 / 13 gives 2 whole units, so the value falls from 4 to 2.
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(GaugesTest, HoldThenTapGaugeFiresHalfOnceAndFullOnTaps) {
  struct Case {
    const char* what;
    float maxValue;
    int tapsFirst;  // CountPlus before the hold
    float heldTo;   // the value where the hold stops
    Lines heldFired;
  };
  // A hold adds whole units until the value is at least half, so with a maximum of 9 it passes 4.5
  // and stops at 5. Reaching half by taps does not fire the half event, nor does a hold that
  // starts there.
  const Case cases[] = {
      {"maximum 10: holding stops at 5", 10, 0, 5, {"Half"}},
      {"maximum 9: holding stops at the first value not below 4.5", 9, 0, 5, {"Half"}},
      {"tapped to half first: the hold adds nothing", 10, 5, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadGauge("GaugeBarKeepClick", ", \"maxValue\": " + std::to_string(c.maxValue));
    Frames(1);
    auto* gauge = Get<GaugeBarKeepClick>("Gauge");
    for (int i = 0; i < c.tapsFirst; ++i) gauge->CountPlus();
    gauge->Active();
    // Holds on well past half, to show that the value really stops there.
    Frames(120);
    EXPECT_FLOAT_EQ(Fill(), c.heldTo / c.maxValue);
    EXPECT_EQ(Take(), c.heldFired);
    Lines tapped;
    // Taps the rest of the way, 5 to 10 or 5 to 9; only the tap that reaches the maximum fires.
    for (float v = c.heldTo; v < c.maxValue; v += 1) gauge->CountPlus();
    EXPECT_EQ(Take(), Lines{"Full"});
    // A tap on a full gauge fires the full event once more.
    gauge->CountPlus();
    EXPECT_EQ(Take(), Lines{"Full"});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(GaugesTest, MaximumOfZeroOrBelowIsOneErrorLineAndTheGaugeDoesNothing) {
  struct Case {
    const char* type;
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {"GaugeBar", R"(, "maxValue": 0)", "error Test/Gauge:GaugeBar.maxValue: must be greater than 0"},
      {"GaugeBarKeep", R"(, "maxTime": -1)", "error Test/Gauge:GaugeBarKeep.maxTime: must be greater than 0"},
      {"GaugeBarKeepClick", R"(, "maxValue": 0)", "error Test/Gauge:GaugeBarKeepClick.maxValue: must be greater than 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LoadGauge(c.type, c.fields);
    // Drops the lines from loading; the expected error comes later, from the calls or the frames.
    Messages();
    // Looked up by type name and called through the registered methods, so one body serves three
    // unrelated gauge types.
    engine::Component* gauge = world.Find("Gauge")->GetComponent(*engine::TypeRegistry::Get().Find(c.type));
    for (const engine::MethodInfo* m : gauge->type().FindMethods("CountPlus")) m->call(gauge->type().self(gauge), {});
    for (const engine::MethodInfo* m : gauge->type().FindMethods("Active")) m->call(gauge->type().self(gauge), {});
    Frames(30);
    // One line in all, however many calls and frames meet the bad maximum.
    EXPECT_EQ(Messages(), Lines{c.message});
    // A working GaugeBarKeep would have lost 2 units in these 30 frames.
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Take(), Lines{});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

}  // namespace
