// The door the window plays through, headless: a hidden game keeps its stage where
// it was, however long it stays hidden, and the window's place survives a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/GameDoor.h"
#include "app/lib/Runner.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "flow/StageSwitch.h"
#include "platform/store/Log.h"
#include "platform/view/Button.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"
#include "text/Languages.h"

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
  void Start(int stage, std::string script = "") {
    app::RunOptions o;
    o.script = std::move(script);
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
  engine::GameObject* Ui(const std::string& path) { return session->world().FindScene("MainScene")->Find("UI/" + path); }
  bool Open(const std::string& panel) { return Ui(panel)->activeSelf(); }
  std::string dir;
  std::unique_ptr<app::Session> session;
  std::unique_ptr<app::GameDoor> door;
};

// What the window tells the player (the tilt keys, a second finger by mouse) is in
// the player's language and its font, as the strings files have it, and follows a
// switch of language.
TEST_F(GameDoorTest, TheWindowsNoticesAreInThePlayersLanguage) {
  Start(14);
  const Tarvessa_Mirelow::Languages& languages = Tarvessa_Mirelow::Languages::Current();
  ASSERT_GE(languages.languages.size(), 3u);
  auto* data = Tarvessa_Mirelow::MainSystem::Instance()->GameDataManager();
  for (const Tarvessa_Mirelow::LanguageEntry& l : languages.languages) {
    SCOPED_TRACE(l.code);
    data->language = Tarvessa_Mirelow::GameDataManager::Language(l.id);
    for (std::string_view key : host::texts::kAll) {
      host::Words said = door->Say(key);
      const std::string* words = languages.Text(l.id, key);
      ASSERT_TRUE(words) << key;
      EXPECT_EQ(said.text, *words) << key;
      EXPECT_EQ(said.font, l.font) << key;
    }
  }
  EXPECT_NE(door->Say(host::texts::kTilt).text, door->Say(host::texts::kTwoFingers).text);
}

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

// Esc closes the panel on top, one at a time, and opens the settings when none is
// open; with a panel open, Tab (or an arrow) moves a focus ring through its buttons
// and Enter presses the one that has it.
TEST_F(GameDoorTest, BackClosesTheTopPanelOrOpensTheSettingsAndTheKeyboardWorksThePanel) {
  using Key = host::PlayerKey;
  Start(12);
  Play(0.2);
  EXPECT_FALSE(door->Frame({}).asks.panelOpen);  // the arrows tilt
  EXPECT_FALSE(door->Press(Key::Next));

  EXPECT_TRUE(door->Press(Key::Back));
  Play(0.1);
  EXPECT_TRUE(Open("SettingsPanel"));
  const host::FrameOut& open = door->Frame({});
  EXPECT_TRUE(open.asks.panelOpen);
  EXPECT_FALSE(open.asks.focusShown);

  // Through the settings' buttons to "Reset progress", and Enter.
  engine::Button* reset = Ui("SettingsPanel/Card/Reset")->GetComponent<engine::Button>();
  bool reached = false;
  for (int i = 0; i < 8 && !reached; ++i) {
    door->Press(Key::Next);
    const host::FrameOut& out = door->Frame({});
    ASSERT_TRUE(out.asks.focusShown);
    engine::Rect want = reset->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    reached = out.asks.focus.x == want.x && out.asks.focus.y == want.y && out.asks.focus.width == want.width;
  }
  ASSERT_TRUE(reached);
  EXPECT_TRUE(door->Press(Key::Press));
  Play(0.1);
  EXPECT_TRUE(Open("ResetPanel"));
  // The focus does not follow into the new panel until a key asks for it.
  EXPECT_FALSE(door->Frame({}).asks.focusShown);

  // Esc closes the top panel only: the question, then the settings.
  EXPECT_TRUE(door->Press(Key::Back));
  Play(0.1);
  EXPECT_FALSE(Open("ResetPanel"));
  EXPECT_TRUE(Open("SettingsPanel"));
  EXPECT_TRUE(door->Press(Key::Back));
  Play(0.1);
  EXPECT_FALSE(Open("SettingsPanel"));
  EXPECT_FALSE(session->world().paused());

  // The hint panel closes the same way; the stage was held while it was open.
  Ui("Top/Hint")->GetComponent<engine::Button>()->Click();
  Play(0.1);
  ASSERT_TRUE(Open("HintPanel"));
  EXPECT_TRUE(session->world().paused());
  EXPECT_TRUE(door->Press(Key::Back));
  Play(0.1);
  EXPECT_FALSE(Open("HintPanel"));
  EXPECT_FALSE(session->world().paused());
}

// A wrong try buzzes and asks the host for a vibration, unless the settings turned
// vibration off.
TEST_F(GameDoorTest, AWrongTryVibratesUnlessVibrationIsOff) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "vibration on" : "vibration off");
    Start(2, TM_SOURCE_DIR "/stages/002-the-ripe-one/wrong");
    Tarvessa_Mirelow::MainSystem::Instance()->GameDataManager()->vibration = on;
    // The script plays the frames (the door would put the window's input over it);
    // the door then hands the host what was asked for.
    ASSERT_TRUE(session->Frames(120));
    int vibrations = door->Frame({}).vibrations;
    EXPECT_EQ(vibrations > 0, on) << vibrations;
    door.reset();
    session.reset();
    Tarvessa_Mirelow::MainSystem::ResetForNewRun();
  }
}

}  // namespace
