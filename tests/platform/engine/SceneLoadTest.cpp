// Scene operations: when scenes appear and disappear, and routines across frames.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;
using Lines = std::vector<std::string>;

class Waiter : public Component {
 public:
  Routine AfterLoad(std::shared_ptr<SceneOp> op) {
    Moments().push_back("asked frame " + std::to_string(Time::frameCount()));
    co_await WaitFor(op);
    Moments().push_back("loaded frame " + std::to_string(Time::frameCount()) +
                        (World::Current()->Find("StageB") ? " with StageB" : " without StageB"));
  }
  Routine Ticks() {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      Moments().push_back("tick frame " + std::to_string(Time::frameCount()));
    }
  }
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    Moments().push_back("until frame " + std::to_string(Time::frameCount()));
  }
  Routine Sleep() {
    co_await WaitSeconds(0.5f);
    Moments().push_back("woke at " + std::to_string(int(Time::time() * 1000 + 0.5)) + " ms");
  }
};

class SceneLoadTest : public testsupport::EngineTest {
 protected:
  SceneLoadTest() { TypeRegistry::Get().Register<Waiter>(); }
  // Which of the two stages are present: "A", "B", "AB" or "".
  std::string Present() {
    return std::string(world.FindScene("LoadA") ? "A" : "") + (world.FindScene("LoadB") ? "B" : "");
  }
  Waiter* MakeWaiter() {
    auto* o = world.persistentScene()->CreateObject("W");
    return o->AddComponent<Waiter>();
  }
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
};

TEST_F(SceneLoadTest, OperationsCompleteAtTheStartOfTheNextFrameNeverInsideTheCall) {
  world.LoadScene("LoadA");
  EXPECT_EQ(Present(), "");
  Frames(1);
  EXPECT_EQ(Present(), "A");
  // A stage switch: load the next additively, then unload the old one.
  auto load = world.LoadSceneAsync("LoadB", LoadMode::Additive);
  auto unload = world.UnloadSceneAsync("LoadA");
  EXPECT_EQ(Present(), "A");
  EXPECT_FALSE(load->isDone);
  Frames(1);
  EXPECT_TRUE(load->isDone && unload->isDone);
  EXPECT_FALSE(load->failed || unload->failed);
  EXPECT_EQ(Present(), "B");
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsBothUntilTheUnloadAskedLater) {
  world.LoadScene("LoadA");
  Frames(1);
  world.LoadSceneAsync("LoadB", LoadMode::Additive);
  Frames(1);
  EXPECT_EQ(Present(), "AB");
  world.UnloadSceneAsync("LoadA");
  EXPECT_EQ(Present(), "AB");
  Frames(1);
  EXPECT_EQ(Present(), "B");
  // A single load replaces everything, the persistent scene aside.
  MakeWaiter();
  world.LoadScene("LoadA");
  Frames(1);
  EXPECT_EQ(Present(), "A");
  EXPECT_NE(world.Find("W"), nullptr);
}

TEST_F(SceneLoadTest, MissingSceneIsOneErrorLineAndChangesNothing) {
  world.LoadScene("LoadA");
  Frames(1);
  TakeLog();
  auto op = world.LoadScene("Stage99");
  EXPECT_TRUE(op->isDone && op->failed);
  Frames(2);
  EXPECT_EQ(Present(), "A");
  EXPECT_EQ(TakeLog(), (Lines{"error no scene named \"Stage99\" (" TM_SOURCE_DIR
                              "/tests/fixtures/scenes/Stage99.json not found)"}));
  world.UnloadSceneAsync("Stage99");
  Frames(1);
  EXPECT_EQ(TakeLog(), (Lines{"error cannot unload scene \"Stage99\": it is not loaded"}));
  EXPECT_EQ(Present(), "A");
}

TEST_F(SceneLoadTest, RoutinesResumeOnLaterFramesOnly) {
  Frames(1);
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->AfterLoad(world.LoadSceneAsync("LoadB", LoadMode::Additive)));
  w->StartRoutine(w->Ticks());
  Frames(4);
  EXPECT_EQ(Take(), (Lines{"asked frame 1", "loaded frame 2 with StageB", "tick frame 2", "tick frame 3",
                           "tick frame 4"}));
  bool open = false;
  w->StartRoutine(w->Until(&open));
  Frames(2);
  open = true;
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"until frame 8"}));
  w->StartRoutine(w->Sleep());
  Frames(40, 0.02f);  // 0.5 s after it began, to the frame
  EXPECT_EQ(Take(), (Lines{"woke at 650 ms"}));
}

TEST_F(SceneLoadTest, RoutinesDieWithTheirComponent) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Ticks());
  Frames(1);
  Destroy(w->gameObject());  // takes effect at the end of the next frame
  Frames(3);
  EXPECT_EQ(Take(), (Lines{"tick frame 1", "tick frame 2"}));
}

}  // namespace
