// The door the window plays through, headless: a hidden game keeps its stage where
// it was, however long it stays hidden, and the window's place survives a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/GameDoor.h"
#include "app/lib/Runner.h"
#include "core/MainSystem.h"
#include "flow/StageSwitch.h"
#include "platform/store/Log.h"
#include "platform/view/Text.h"

namespace {
namespace fs = std::filesystem;
using Tarvessa_Mirelow::StageSwitch;

class GameDoorTest : public ::testing::Test {
 protected:
  GameDoorTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "door-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~GameDoorTest() override {
    door.reset();
    session.reset();
    Tarvessa_Mirelow::MainSystem::ResetForNewRun();
    fs::remove_all(dir);
  }
  void Start(int stage) {
    app::RunOptions o;
    o.scenes = {"MainScene"};
    o.assets = TM_SOURCE_DIR "/assets";
    o.data = dir;
    o.stage = stage;
    session = std::make_unique<app::Session>(o);
    ASSERT_EQ(session->exitCode(), 0);
    door = std::make_unique<app::GameDoor>(session->world());
  }
  // Plays `seconds` of wall time at 60 frames a second through the door.
  void Play(double seconds) {
    host::FrameIn in;
    in.dt = 1.0f / 60;
    for (int f = 0; f < int(seconds * 60); ++f) door->Frame(in);
  }
  std::string Seconds(int stage) {
    engine::Scene* scene = session->world().FindScene(StageSwitch::SceneName(stage));
    engine::GameObject* shown = scene ? scene->Find("Canvas/Seconds") : nullptr;
    return shown ? shown->GetComponent<engine::Text>()->text : "(no countdown)";
  }
  std::string dir;
  std::unique_ptr<app::Session> session;
  std::unique_ptr<app::GameDoor> door;
};

TEST_F(GameDoorTest, AHiddenGameHoldsItsCountdownAndGoesOnFromThereWhenShown) {
  Start(83);  // a ten-second countdown that fails the stage at 0
  Play(2.5);
  std::string before = Seconds(83);
  ASSERT_EQ(before, "08");

  door->Suspend(host::Hidden::FocusLost);
  door->Suspend(host::Hidden::Minimised);
  Play(20);  // twice the stage's limit
  EXPECT_EQ(Seconds(83), before);
  EXPECT_FALSE(StageSwitch::Get()->RunFailed());
  EXPECT_TRUE(door->Frame({}).hushed);

  // A panel opened and closed while hidden does not let the stage go on.
  session->world().Pause("a panel");
  Play(1);
  session->world().Resume("a panel");
  Play(1);
  EXPECT_EQ(Seconds(83), before);

  door->Resume(host::Hidden::Minimised);
  Play(1);  // still out of focus
  EXPECT_EQ(Seconds(83), before);
  door->Resume(host::Hidden::FocusLost);
  // The first frame back has the whole time away as its wall time: none of it counts.
  host::FrameIn away;
  away.dt = 20;
  door->Frame(away);
  EXPECT_EQ(Seconds(83), before);
  Play(3);
  EXPECT_EQ(Seconds(83), "05");
  EXPECT_FALSE(StageSwitch::Get()->RunFailed());
  Play(6);
  EXPECT_TRUE(StageSwitch::Get()->RunFailed());
}

TEST_F(GameDoorTest, TheWindowsPlaceIsKeptInThePreferences) {
  Start(1);
  EXPECT_FALSE(door->storedPlace().known);
  door->StorePlace({true, 40, 30, 405, 720, true});
  door->Close();
  door.reset();
  session.reset();
  Tarvessa_Mirelow::MainSystem::ResetForNewRun();

  Start(1);
  host::WindowPlace place = door->storedPlace();
  EXPECT_TRUE(place.known);
  EXPECT_EQ(place.x, 40);
  EXPECT_EQ(place.y, 30);
  EXPECT_EQ(place.width, 405);
  EXPECT_EQ(place.height, 720);
  EXPECT_TRUE(place.fullscreen);
}

TEST_F(GameDoorTest, AReloadReadsTheStageSceneAgain) {
  Start(2);
  Play(0.2);
  std::vector<std::string> lines = door->ReloadStage();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "reloaded Stage2");
  Play(0.2);
  EXPECT_NE(session->world().FindScene("Stage2"), nullptr);
  EXPECT_NE(session->world().FindScene("MainScene"), nullptr);
}

}  // namespace
