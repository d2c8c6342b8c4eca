// The world's pause: what stands still in a held scene, what goes on elsewhere, and
// how reasons hold and let go.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace {
using namespace engine;

// Counts its moments and runs one wait of `waitSeconds` from its Start.
class Clock : public Component {
 public:
  float waitSeconds = 0.5f;
  int starts = 0, updates = 0, fixeds = 0;
  float elapsed = 0;      // the sum of the frame times its updates saw
  int waitedFrame = -1;   // the frame its wait ended in
  void Start() override {
    ++starts;
    StartRoutine(Wait());
  }
  void Update() override {
    ++updates;
    elapsed += Time::deltaTime();
  }
  void FixedUpdate() override { ++fixeds; }
  Routine Wait() {
    co_await WaitSeconds(waitSeconds);
    waitedFrame = Time::frameCount();
  }
  static void Reflect(Reflector<Clock>& r) { r.Field("waitSeconds", &Clock::waitSeconds); }
};

class PauseTest : public physicstest::PhysicsTest {
 protected:
  PauseTest() {
    TypeRegistry::Get().Register<Clock>();
    world.SetPausableScenes([](const Scene& s) { return s.name().starts_with("Stage"); });
  }
  // A scene with a clock and a falling body.
  Scene* LoadStage(const std::string& name) {
    return Load(R"({"objects": [{"name": "Clock", "components": [{"type": "Clock"}]},
      {"name": "Ball", "position": [0, 5, 0], "components": [{"type": "CircleCollider2D"},
        {"type": "Rigidbody2D"}]}]})",
                name);
  }
  Clock* ClockOf(const std::string& scene) {
    return world.FindScene(scene)->Find("Clock")->GetComponent<Clock>();
  }
  float BallY(const std::string& scene) {
    return world.FindScene(scene)->Find("Ball")->transform()->position().y;
  }
};

TEST_F(PauseTest, AHeldSceneStandsStillAndGoesOnFromWhereItStood) {
  LoadStage("Stage1");
  LoadStage("Shell");
  Step(10);  // 0.2 s: the stage's 0.5 s wait has 0.3 s to go
  Clock* stage = ClockOf("Stage1");
  Clock* shell = ClockOf("Shell");
  ASSERT_EQ(stage->updates, 10);
  const int updates = stage->updates, fixeds = stage->fixeds;
  const float y = BallY("Stage1"), shellY = BallY("Shell");

  world.Pause("panel");
  EXPECT_TRUE(world.holding());
  EXPECT_TRUE(world.FindScene("Stage1")->held());
  EXPECT_FALSE(world.FindScene("Shell")->held());
  Step(100);  // 2 s, far past the wait
  EXPECT_EQ(stage->updates, updates);
  EXPECT_EQ(stage->fixeds, fixeds);
  EXPECT_EQ(stage->waitedFrame, -1) << "the wait ran down under the pause";
  EXPECT_EQ(BallY("Stage1"), y) << "the stage's body moved under the pause";
  // Physics is one world: the pause stops every body while a stage is held.
  EXPECT_EQ(BallY("Shell"), shellY);
  EXPECT_EQ(shell->updates, 110) << "the shell's scene stood still";
  EXPECT_NE(shell->waitedFrame, -1);

  world.Resume("panel");
  EXPECT_FALSE(world.holding());
  // The wait ends on the stage's 26th frame of its own, as it would have unpaused.
  Step(15);
  EXPECT_EQ(stage->waitedFrame, -1) << "the wait lost time under the pause";
  Step(1);
  EXPECT_EQ(stage->waitedFrame, world.time().frameCount) << "the wait ended late";
  EXPECT_EQ(stage->updates, updates + 16);
  EXPECT_NEAR(stage->elapsed, 26 * 0.02f, 1e-4);
  EXPECT_LT(BallY("Stage1"), y);
}

TEST_F(PauseTest, ReasonsFormASet) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, std::string>> calls;  // true: Pause, false: Resume
    bool paused;
  };
  const std::string panel = "panel UI/HintPanel", other = "panel UI/SettingsPanel";
  const std::string minimised(pause_reason::kMinimised);
  const std::vector<Case> cases = {
      {"one reason, let go", {{true, panel}, {false, panel}}, false},
      {"the same reason twice, one resume", {{true, panel}, {true, panel}, {false, panel}}, false},
      {"two panels, one closed", {{true, panel}, {true, other}, {false, panel}}, true},
      {"a panel and a minimise, the panel closed", {{true, minimised}, {true, panel}, {false, panel}}, true},
      {"a panel and a minimise, the window back", {{true, panel}, {true, minimised}, {false, minimised}}, true},
      {"all let go", {{true, panel}, {true, minimised}, {false, minimised}, {false, panel}}, false},
      {"a reason never held", {{true, panel}, {false, other}}, true},
      {"a resume before any pause", {{false, panel}}, false},
  };
  LoadStage("Stage1");
  Step();
  Clock* stage = ClockOf("Stage1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [pause, reason] : c.calls) pause ? world.Pause(reason) : world.Resume(reason);
    EXPECT_EQ(world.paused(), c.paused);
    int before = stage->updates;
    Step();
    EXPECT_EQ(stage->updates, before + (c.paused ? 0 : 1));
    for (const std::string& r : {panel, other, minimised}) world.Resume(r);
  }
}

TEST_F(PauseTest, AStageLoadedDuringThePauseStartsWhenItEnds) {
  world.Pause(pause_reason::kFocusLost);
  LoadStage("Stage2");
  Step(5);
  Clock* stage = ClockOf("Stage2");
  EXPECT_EQ(stage->starts, 0);
  EXPECT_EQ(stage->updates, 0);
  world.Resume(pause_reason::kFocusLost);
  Step();
  EXPECT_EQ(stage->starts, 1);
  EXPECT_EQ(stage->updates, 1);
  // A scene unloaded lets the hold go; a pause with no pausable scene holds nothing.
  world.Pause(pause_reason::kFocusLost);
  EXPECT_TRUE(world.holding());
  world.UnloadSceneAsync("Stage2");
  Step();
  EXPECT_TRUE(world.paused());
  EXPECT_FALSE(world.holding());
}

}  // namespace
