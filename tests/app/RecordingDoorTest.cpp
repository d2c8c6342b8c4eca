// Recording a replay by playing, headless through the window's door: the stage
// starts again as a replay plays it, the input becomes a script, and that script,
// played as its header says, clears the stage on the frame the recording did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/lib/InputRecorder.h"
#include "app/lib/RecordingDoor.h"
#include "core/MainSystem.h"
#include "flow/StageSwitch.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/store/Log.h"
#include "platform/view/Camera.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::Vec2;

class RecordingDoorTest : public ::testing::Test {
 protected:
  RecordingDoorTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "record-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~RecordingDoorTest() override {
    door.reset();
    Tarvessa_Mirelow::MainSystem::ResetForNewRun();
    fs::remove_all(dir);
  }
  // A window of 432 x 768 on the game (not the headless 540 x 960).
  host::FrameIn In() {
    host::FrameIn in;
    in.dt = 1.0f / 30;  // a slow wall clock: a recording steps 1/60 whatever it is
    in.screenWidth = 432;
    in.screenHeight = 768;
    in.input.acceleration = {0, 0, -1};
    return in;
  }
  // The pixel of a world point through the main camera, as the window's pointer would be.
  Vec2 Pixel(Vec2 world) {
    engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  void Frames(int n, host::FrameIn in) {
    for (int i = 0; i < n; ++i) notices_.push_back(door->Frame(in).notices), notices_.back().clear();
  }
  std::string dir;
  std::unique_ptr<app::RecordingDoor> door;
  std::vector<std::vector<std::string>> notices_;
};

TEST_F(RecordingDoorTest, ARecordingReplaysToTheFrameItClearedOn) {
  app::RunOptions o;
  o.assets = TM_SOURCE_DIR "/assets";
  o.scenes = {"MainScene"};
  o.stage = 1;
  o.language = "en";
  o.data = dir + "/data";
  door = std::make_unique<app::RecordingDoor>(o, dir + "/data");
  ASSERT_EQ(door->exitCode(), 0);
  host::FrameIn in = In();
  for (int i = 0; i < 40; ++i) door->Frame(in);  // played a while before F9
  std::vector<std::string> started = door->Record();
  ASSERT_TRUE(door->recording());
  EXPECT_EQ(started, (std::vector<std::string>{"recording stage 1 from its start, as a replay plays it; F9 stops"}));
  for (int i = 0; i < 20; ++i) door->Frame(in);
  // Three knocks on the door, two frames down each, a moment apart; the door's middle.
  Vec2 knock = Pixel({0, -0.5f});
  std::string cleared;
  for (int k = 0; k < 3; ++k) {
    host::FrameIn press = in;
    press.input.fingers[0] = {true, knock};
    for (int i = 0; i < 2; ++i) door->Frame(press);
    host::FrameIn lift = in;
    lift.input.fingers[0] = {false, knock};
    for (int i = 0; i < 20; ++i) door->Frame(lift);
  }
  // The window hidden a while changes nothing the replay could not play.
  door->Suspend(host::Hidden::FocusLost);
  for (int i = 0; i < 30; ++i) door->Frame(in);
  door->Resume(host::Hidden::FocusLost);
  for (int i = 0; i < 80 && cleared.empty(); ++i)
    for (const std::string& n : door->Frame(in).notices) cleared = n;
  ASSERT_EQ(cleared.rfind("stage 1 cleared on frame ", 0), 0u) << cleared;
  int frame = std::stoi(cleared.substr(25));
  std::vector<std::string> saved = door->Record();
  EXPECT_FALSE(door->recording());
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1], "stage 1: it cleared the stage on frame " + std::to_string(frame));
  std::string path = saved[0].substr(std::string("recording saved: ").size());
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("# Play it: tarvessa-play --stage 1 --language en --seed 1 --script FILE --frames"),
            std::string::npos) << text;
  EXPECT_NE(text.find("\nat "), std::string::npos) << text;
  // The game as started is back: stage 1 on the main scene.
  door->Frame(in);
  door.reset();
  Tarvessa_Mirelow::MainSystem::ResetForNewRun();

  // Played as its header says, headless on 540 x 960, it clears on the same frame.
  app::RunOptions replay;
  replay.assets = TM_SOURCE_DIR "/assets";
  replay.scenes = {"MainScene"};
  replay.stage = 1;
  replay.language = "en";
  replay.data = dir + "/replay";
  replay.script = path;
  replay.trace = true;
  std::vector<std::string> trace;
  engine::Log::SetSink([&trace](std::string_view line) { trace.emplace_back(line); });
  {
    app::Session session(replay);
    ASSERT_EQ(session.exitCode(), 0);
    ASSERT_TRUE(session.Frames(frame + 30));
  }
  engine::Log::SetSink({});
  std::string clear = "frame " + std::to_string(frame) + " clear Stage1";
  EXPECT_NE(std::find(trace.begin(), trace.end(), clear), trace.end()) << "no \"" << clear << "\" in the replay";
}

TEST_F(RecordingDoorTest, F9AwayFromAStageRecordsNothing) {
  app::RunOptions o;
  o.assets = TM_SOURCE_DIR "/tests/fixtures";
  o.scenes = {"InputButtons"};
  o.data = dir + "/data";
  door = std::make_unique<app::RecordingDoor>(o, dir + "/data");
  ASSERT_EQ(door->exitCode(), 0);
  door->Frame(In());
  EXPECT_EQ(door->Record(), (std::vector<std::string>{"F9 records a stage: start one first"}));
  EXPECT_FALSE(door->recording());
  EXPECT_FALSE(fs::exists(dir + "/data/replays"));
}

// The recorder writes every change of the input on the frame it happened, and its
// script played back gives the same input, frame by frame.
class InputRecorderTest : public testsupport::EngineTest {};

TEST_F(InputRecorderTest, ItsScriptPlaysBackTheSameInputEveryFrame) {
  Load(R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5}]}]})");
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto toWorld = [camera](Vec2 p) {
    engine::Vec3 w = camera->ScreenToWorldPoint({p.x, p.y, 0});
    return Vec2{w.x, w.y};
  };
  // Finger 1 presses, drags and lifts; finger 2 holds a while; a touch rests; the device tilts.
  std::vector<engine::InputState> states(40);
  for (int f = 0; f < 40; ++f) {
    engine::InputState& s = states[f];
    s.acceleration = {0, 0, -1};
    s.fingers[0].position = {100, 200};
    if (f >= 3 && f < 20) s.fingers[0] = {true, {100.0f + 7 * float(f - 3), 200.0f + 3 * float(f - 3)}};
    if (f >= 20) s.fingers[0].position = {219, 251};
    if (f >= 10 && f < 15) s.fingers[1] = {true, {400, 500}};
    if (f >= 25) s.restingTouches = 1;
    if (f >= 30) s.acceleration = {0.25f, -0.5f, -0.83f};
  }
  app::InputRecorder recorder;
  for (int f = 0; f < 40; ++f) recorder.Add(f + 1, states[f], toWorld);
  std::vector<std::string> problems;
  engine::InputScript script = engine::ParseInputScript(recorder.Script({"a test"}, 40), "rec", &problems);
  ASSERT_EQ(problems, std::vector<std::string>{});
  engine::InputScriptPlayer player(std::move(script), world);
  engine::InputState played;
  played.acceleration = {0, 0, -1};
  float dt = 1.0f / 60, now = 0;
  for (int f = 0; f < 40; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    now += dt;
    player.Feed(played, now);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(played.fingers[k].pressed, states[f].fingers[k].pressed) << "finger " << k + 1;
      if (states[f].fingers[k].pressed) {
        EXPECT_NEAR(played.fingers[k].position.x, states[f].fingers[k].position.x, 0.05f);
        EXPECT_NEAR(played.fingers[k].position.y, states[f].fingers[k].position.y, 0.05f);
      }
    }
    EXPECT_EQ(played.restingTouches, states[f].restingTouches);
    EXPECT_NEAR(played.acceleration.x, states[f].acceleration.x, 1e-4f);
    EXPECT_NEAR(played.acceleration.z, states[f].acceleration.z, 1e-4f);
  }
}

}  // namespace
