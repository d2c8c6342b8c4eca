// The stage clocks: the frames each shown second takes, when the stage fails and
// how often, the pause flag, Stop and Reactive, and the hint light below half time.
#include <gtest/gtest.h>

#include <string>

#include "answers/NumberPad.h"
#include "answers/Timer.h"
#include "answers/TimerFake.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using stagetest::TallyCall;

class TimerTest : public stagetest::StageTest {
 protected:
  // A timer of `type` on "Clock" showing "Canvas/Seconds"; its failEvent calls `failEvent`.
  void LoadClock(const char* type, int remainingTime, const std::string& failEvent = TallyCall("TimerFail")) {
    Load(std::string(R"({"objects": [
      {"name": "TimerFail", "components": [{"type": "Tally"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Seconds", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "30"}]}]},
      {"name": "Pad", "components": [{"type": "NumberPad", "answer": 0}]},
      {"name": "Clock", "components": [{"type": ")") + type + R"(", "remainingTime": )" +
         std::to_string(remainingTime) + R"(, "second": "Canvas/Seconds", "failEvent": )" + failEvent + "}]}]}");
  }
  Timer* Clock() { return Get<Timer>("Clock"); }
  std::string Shown() { return TextOf("Canvas/Seconds"); }
  // Runs frames until the shown text changes; how many it took (-1 past `limit`).
  int FramesToChange(int limit = 2000) {
    std::string before = Shown();
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (Shown() != before) return n;
    }
    return -1;
  }
};

TEST_F(TimerTest, ThirtySecondsAtSixtyFramesEachShownSecondTakes61FramesAndFailsAt1830) {
  LoadMain("", 3);
  LoadClock("Timer", 30);
  Frames(1);
  Clock()->Initialize();
  EXPECT_EQ(Shown(), "30");  // untouched until the first second passes
  int frames = 0;
  Lines shown;
  bool litAtFifteen = false, litAtFourteen = false;
  while (Take().empty() && frames < 2000) {
    int n = FramesToChange();
    ASSERT_EQ(n, 61) << Shown();
    frames += n;
    shown.push_back(Shown());
    if (Shown() == "15") litAtFifteen = Hints()->GetIsShining();
    if (Shown() == "14") litAtFourteen = Hints()->GetIsShining();
  }
  EXPECT_EQ(frames, 1830);
  EXPECT_EQ(shown.front(), "29");
  EXPECT_EQ(shown.back(), "00");
  EXPECT_EQ(shown[20], "09");
  EXPECT_FALSE(litAtFifteen);
  EXPECT_TRUE(litAtFourteen);
  Frames(300);
  EXPECT_EQ(Shown(), "00");
  EXPECT_EQ(Take(), Lines{});  // a failed timer never restarts by itself
}

TEST_F(TimerTest, AtZeroTheMainSceneFailsThenTheTimersOwnEvent) {
  LoadMain("", 3);
  LoadClock("Timer", 1);
  Frames(1);
  Clock()->Initialize();
  Frames(61);
  EXPECT_EQ(Shown(), "00");
  EXPECT_EQ(Take(), (Lines{"StageFail", "TimerFail"}));
  EXPECT_TRUE(Hints()->GetIsShining());  // -1 is below a half of 0
}

TEST_F(TimerTest, HalfOfAnOddStartTruncates) {
  LoadMain("", 3);
  LoadClock("Timer", 31);
  Frames(1);
  Clock()->Initialize();
  Frames(61 * 16);
  EXPECT_EQ(Shown(), "15");
  EXPECT_FALSE(Hints()->GetIsShining());
  Frames(61);
  EXPECT_EQ(Shown(), "14");
  EXPECT_TRUE(Hints()->GetIsShining());
}

TEST_F(TimerTest, PauseStopAndReactive) {
  LoadMain("", 3);
  LoadClock("Timer", 30);
  Frames(1);
  Clock()->Initialize();
  Frames(30);
  // Ten seconds of pause: nothing shown changes, the half second gathered is lost.
  world.Find("Main")->GetComponent<MainScene>()->TimeStop();
  Frames(600);
  EXPECT_EQ(Shown(), "30");
  world.Find("Main")->GetComponent<MainScene>()->TimeStart();
  EXPECT_EQ(FramesToChange(), 62);  // one frame to restart, then a full second
  // Stop without the pause flag: running again from the next frame's check, fresh.
  Frames(30);
  Clock()->Stop();
  EXPECT_EQ(FramesToChange(), 62);
  EXPECT_EQ(Shown(), "28");
  // Initialize on a running timer starts over.
  Clock()->Initialize();
  EXPECT_EQ(FramesToChange(), 61);
  EXPECT_EQ(Shown(), "29");
}

TEST_F(TimerTest, ReactiveOnAFailedTimerCountsOnBelowZeroAndFailsAgain) {
  LoadMain("", 3);
  LoadClock("Timer", 1);
  Frames(1);
  Clock()->Initialize();
  Frames(61);
  EXPECT_EQ(Take(), (Lines{"StageFail", "TimerFail"}));
  Clock()->Reactive();
  Frames(60);
  EXPECT_EQ(Take(), Lines{});
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"StageFail", "TimerFail"}));
}

// A cleared stage run has its outcome: its clock failing then, or on any later
// frame, fails nothing.
TEST_F(TimerTest, OneFailurePerFrameWhateverPathAndNoneOnceCleared) {
  struct Case {
    const char* what;
    std::string failEvent;  // the timer's own failEvent bindings
    bool clearFirst;        // the pad clears the stage earlier in the frame
    Lines fired;
    Lines later;  // a Fail on the next frame
  };
  const Case cases[] = {
      {"failEvent bound back to Fail", R"([{"target": "TimerFail", "component": "Tally", "method": "Up"},
         {"target": "Clock", "component": "Timer", "method": "Fail"}])", false, {"StageFail", "TimerFail"},
       {"StageFail", "TimerFail"}},
      {"a clear this frame", TallyCall("TimerFail"), true, {"StageClear"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadMain("", 3);
    LoadClock("Timer", 30, c.failEvent);
    Frames(1);
    Clock()->Initialize();
    if (c.clearFirst) Get<NumberPad>("Pad")->AnswerCheck();
    Clock()->Fail();
    Clock()->Fail();
    EXPECT_EQ(Take(), c.fired);
    Frames(1);
    Clock()->Fail();
    EXPECT_EQ(Take(), c.later);
    world.UnloadSceneAsync("Test");
    world.UnloadSceneAsync("MainScene");
    Frames(1);
  }
}

TEST_F(TimerTest, WithNoMainSceneTheTimerStillStopsAndFiresItsEventAfterOneLine) {
  LoadClock("Timer", 1);
  Frames(1);
  Clock()->Initialize();
  Messages();
  Frames(61);
  EXPECT_EQ(Take(), Lines{"TimerFail"});
  EXPECT_EQ(Messages(), (Lines{"error Test/Clock:Timer: no main scene registered to fail the stage"}));
}

TEST_F(TimerTest, FakeTimerStopsAtZeroOnceIgnoresThePauseAndFailsOnlyWhenAsked) {
  LoadMain("", 3);
  LoadClock("TimerFake", 2);
  Frames(1);
  auto* fake = Get<TimerFake>("Clock");
  fake->Initialize();
  world.Find("Main")->GetComponent<MainScene>()->TimeStop();
  Frames(122);
  EXPECT_EQ(Shown(), "00");
  EXPECT_EQ(Take(), Lines{"TimerFail"});
  Frames(200);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_FALSE(Hints()->GetIsShining());
  fake->Fail();
  EXPECT_EQ(Take(), Lines{"StageFail"});
}

}  // namespace
