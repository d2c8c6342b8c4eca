// The shipped main scene played headless with a stage on top: the texts it shows
// for the stage, and what a failed stage run may still do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/lib/Runner.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageList.h"
#include "flow/StageLoad.h"
#include "flow/StageSwitch.h"
#include "hints_ads/GoogleAdImage.h"
#include "hints_ads/GoogleAdMob.h"
#include "platform/store/Resources.h"
#include "platform/view/Button.h"
#include "platform/view/Text.h"
#include "text/DataArray.h"
#include "text/LanguageSelect.h"

namespace {
using namespace Tarvessa_Mirelow;
namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class MainScenePlayTest : public ::testing::Test {
 protected:
  MainScenePlayTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "main-play-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
    engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  }
  ~MainScenePlayTest() override {
    session.reset();
    engine::Log::SetSink({});
    MainSystem::ResetForNewRun();
    fs::remove_all(dir);
  }
  // MainScene with a fresh record at `stage`, as tarvessa-play --stage runs it.
  void Start(int stage, bool english, int expectClears = -1, std::string assets = TM_SOURCE_DIR "/assets",
             std::string script = "") {
    app::RunOptions o;
    o.script = script;
    o.scenes = {"MainScene"};
    o.assets = assets;
    o.data = dir;
    o.stage = stage;
    o.language = english ? "en" : "ko";
    o.expectClears = expectClears;
    session = std::make_unique<app::Session>(o);
    ASSERT_EQ(session->exitCode(), 0);
    ASSERT_TRUE(session->Frames(5));
    ASSERT_NE(session->world().FindScene("Stage" + std::to_string(stage)), nullptr);
  }
  engine::GameObject* Object(const std::string& path) {
    return session->world().FindScene("MainScene")->Find(path);
  }
  std::string Shown(const std::string& path) { return Object(path)->GetComponent<engine::Text>()->text; }
  // The band's question, the clear panel's explanation, the hint panel's hint.
  Texts OnScreen() {
    return {Shown("Band/Question"), Shown("UI/ClearPanel/Card/Explanation"), Shown("UI/HintPanel/Card/Text")};
  }
  static Texts InTable(const char* table, int stage) {
    DataArray parsed;
    std::string error;
    EXPECT_TRUE(DataArray::FromJsonText(*engine::LoadText(table), &parsed, &error)) << error;
    const Data& e = parsed.data.at(stage);
    return {e.quizInformaion, e.explanation, e.hint};
  }
  MainScene* Main() { return Object("Main")->GetComponent<MainScene>(); }
  void Click(const std::string& path) { Object(path)->GetComponent<engine::Button>()->Click(); }
  bool Open(const std::string& path) { return Object(path)->activeSelf(); }
  // The game's assets with only the main scene and the given stages among the scenes,
  // as while later stages are still being made.
  std::string AssetsWithStages(std::initializer_list<int> stages) {
    fs::path root = fs::path(dir) / "assets", source = TM_SOURCE_DIR "/assets";
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
    fs::create_symlink(source / "scenes/MainScene.json", root / "scenes/MainScene.json");
    for (int n : stages) {
      std::string name = "Stage" + std::to_string(n) + ".json";
      fs::create_symlink(source / "scenes" / name, root / "scenes" / name);
    }
    return root.string();
  }
  GameDataManager* Record() { return ReachGameData(nullptr, nullptr); }
  // An input script in the temp folder, for presses at pixel points.
  std::string Script(const std::string& lines) {
    std::string path = (fs::path(dir) / "presses.input").string();
    std::ofstream(path) << lines;
    return path;
  }

  std::string dir;
  std::vector<std::string> log;
  std::unique_ptr<app::Session> session;
};

TEST_F(MainScenePlayTest, TheBandAndTheClearPanelShowTheStagesTextsInTheLanguage) {
  Start(4, true);
  EXPECT_EQ(OnScreen(), InTable("English", 4));
  EXPECT_TRUE(Object("Band")->activeInHierarchy());
  // The settings panel's language button switches every text at once.
  Object("UI/SettingsPanel/Card/Language")->GetComponent<LanguageSelect>()->LanguageSetting();
  EXPECT_EQ(OnScreen(), InTable("Korean", 4));
  // The next stage brings its own texts.
  Object("Main")->GetComponent<StageLoad>()->NextStageLoad();
  ASSERT_TRUE(session->Frames(5));
  EXPECT_EQ(OnScreen(), InTable("Korean", 5));
  EXPECT_NE(InTable("Korean", 5), InTable("Korean", 4));
  // No stage draws a question or an explanation of its own over the band.
  EXPECT_EQ(session->world().FindScene("Stage5")->Find("Canvas/Question"), nullptr);
  EXPECT_EQ(session->world().FindScene("Stage5")->Find("Explain"), nullptr);
}

// --expect-clear counts only the clears the game took: a failed run's clear is
// refused (nothing opens) until the retry.
TEST_F(MainScenePlayTest, AFailedRunsClearIsNotCountedUntilTheRetry) {
  Start(1, false, 1);
  Main()->Fail();
  Main()->Clear();
  ASSERT_TRUE(session->Frames(2));
  EXPECT_EQ(session->stageClears(), 0);
  EXPECT_EQ(Record()->clearStage, 1);
  EXPECT_TRUE(Object("UI/FailPanel")->activeSelf());
  EXPECT_FALSE(Object("UI/ClearPanel")->activeSelf());
  Object("Main")->GetComponent<StageLoad>()->CurrentStageLoad();
  ASSERT_TRUE(session->Frames(5));
  Main()->Clear();
  ASSERT_TRUE(session->Frames(2));
  EXPECT_EQ(session->stageClears(), 1);
  EXPECT_EQ(Record()->clearStage, 2);
  EXPECT_TRUE(Object("UI/ClearPanel")->activeSelf());
  EXPECT_EQ(session->Finish(), 0);
}

// The select panel rings the stage being played, wherever the player came from.
TEST_F(MainScenePlayTest, TheSelectPanelRingsTheStageBeingPlayed) {
  Start(4, false);
  auto ringed = [&] {
    std::vector<int> on;
    for (int n = 1; n <= StageSwitch::LastStage(); ++n)
      if (Open("UI/SelectPanel/Card/Grid/Stage" + std::to_string(n) + "/Current")) on.push_back(n);
    return on;
  };
  Click("UI/Top/Select");
  EXPECT_EQ(ringed(), std::vector<int>{4});
  EXPECT_FALSE(Open("UI/SelectPanel/Card/Grid/Stage4/Lock"));
  EXPECT_TRUE(Open("UI/SelectPanel/Card/Grid/Stage5/Lock"));
  Click("UI/SelectPanel/Card/Grid/Stage2");
  ASSERT_TRUE(session->Frames(5));
  EXPECT_FALSE(Open("UI/SelectPanel"));
  Click("UI/Top/Select");
  EXPECT_EQ(ringed(), std::vector<int>{2});
}

// Where the next stage's scene is not there yet, no way onward leaves the player on a
// blank stage: the stage stays, nothing is spent or saved, and a notice says why.
TEST_F(MainScenePlayTest, ANextStageNotMadeYetKeepsTheStageAndSaysSo) {
  Start(1, true, 1, AssetsWithStages({1}));
  Main()->Clear();
  ASSERT_TRUE(session->Frames(2));
  ASSERT_EQ(Record()->clearStage, 2);
  const struct {
    const char* what;
    std::vector<std::string> presses;
  } ways[] = {
      {"the clear panel's next", {"UI/ClearPanel/Card/Next"}},
      {"stage 2 on the select panel", {"UI/Top/Select", "UI/SelectPanel/Card/Grid/Stage2"}},
      {"a skip", {"UI/Top/Skip"}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    for (const auto& path : way.presses) Click(path);
    ASSERT_TRUE(session->Frames(5));
    EXPECT_TRUE(Open("UI/SoonPanel"));
    EXPECT_FALSE(Open("UI/SkipPanel"));
    EXPECT_NE(session->world().FindScene("Stage1"), nullptr);
    EXPECT_EQ(session->world().FindScene("Stage2"), nullptr);
    EXPECT_EQ(Record()->currentStage, 1);
    EXPECT_EQ(Record()->clearStage, 2);
    EXPECT_EQ(Record()->hint, 3);
    Click("UI/SoonPanel/Card/Ok");
    EXPECT_FALSE(Open("UI/SoonPanel"));
    Object("UI/SelectPanel")->SetActive(false);
  }
  for (const auto& line : log) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
  EXPECT_EQ(session->Finish(), 0);
}

// The strip's buttons look 34 pixels tall at the top of a 540 x 960 screen; each
// takes presses from the screen's top row down to 42 pixels below it (pixel
// rows counted from the bottom: 918 to 960), and no lower, where stage 21's
// question card begins.
TEST_F(MainScenePlayTest, TheTopStripButtonsTakePressesOverTheirWholeHitArea) {
  const struct {
    const char* button;
    int x;
    const char* panel;
  } buttons[] = {
      {"Select", 65, "UI/SelectPanel"},
      {"Settings", 170, "UI/SettingsPanel"},
      {"Hint", 390, "UI/HintPanel"},
      {"Skip", 495, "UI/SkipPanel"},
  };
  const struct {
    const char* where;
    int y;
    bool opens;
  } rows[] = {{"the top row", 959, true}, {"the lowest row", 919, true}, {"just below", 916, false}};
  for (const auto& b : buttons)
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(b.button) + " at " + row.where);
      std::string at = "px " + std::to_string(b.x) + " " + std::to_string(row.y);
      Start(5, true, -1, TM_SOURCE_DIR "/assets", Script("at 0.2 down " + at + "\nat 0.25 up\n"));
      ASSERT_TRUE(session->Frames(20));
      EXPECT_EQ(Open(b.panel), row.opens);
      session.reset();
      MainSystem::ResetForNewRun();
    }
}

// Stage 21's question card, just below the strip's hit areas, still drags.
TEST_F(MainScenePlayTest, StageTwentyOnesCardDragsFromItsTopEdge) {
  Start(21, true, -1, TM_SOURCE_DIR "/assets", Script("at 0.2 down px 270 916\nat 0.3 move px 270 700\nat 0.5 up\n"));
  engine::GameObject* card = session->world().FindScene("Stage21")->Find("QuestionPanel");
  ASSERT_NE(card, nullptr);
  float before = card->transform()->position().y;
  ASSERT_TRUE(session->Frames(30));
  EXPECT_LT(card->transform()->position().y, before - 1.5f);
  EXPECT_FALSE(Open("UI/SelectPanel"));
  EXPECT_FALSE(Open("UI/SkipPanel"));
}

// --stage N alone plays the main scene with stage N on top, and a command line never
// puts two stages on screen; the number runs from 1 to the last stage.
TEST_F(MainScenePlayTest, AStagePlayedAloneIsTheMainSceneWithThatStage) {
  int last = StageList::Of(TM_SOURCE_DIR "/assets").last();
  const struct {
    std::vector<std::string> args;
    std::string error;  // "" when the line is taken
  } lines[] = {
      {{"--stage", "7"}, ""},
      {{"--stage", std::to_string(last)}, ""},
      {{"--scene", "MainScene", "--stage", "7"}, ""},
      {{"--stage", std::to_string(last + 1)},
       "--stage wants a stage number from 1 to " + std::to_string(last) + ", not " + std::to_string(last + 1)},
      {{"--stage", "0"}, "--stage wants a stage number, not 0"},
      {{"--scene", "MainScene", "--scene", "Stage5", "--stage", "7"},
       "--stage 7 loads its own stage: --scene Stage5 would be a second stage on screen"},
      {{"--scene", "Stage5", "--stage", "5"}, "--stage 5 loads its own stage: --scene Stage5 would be a second stage on screen"},
  };
  for (const auto& line : lines) {
    std::vector<std::string> args = {"--assets", TM_SOURCE_DIR "/assets"};
    args.insert(args.end(), line.args.begin(), line.args.end());
    SCOPED_TRACE(args.back());
    app::RunOptions o;
    std::string error;
    EXPECT_EQ(app::ParseRunOptions(args, &o, &error), line.error.empty());
    EXPECT_EQ(error, line.error);
    if (!line.error.empty()) continue;
    o.data = dir;
    session = std::make_unique<app::Session>(o);
    ASSERT_TRUE(session->Frames(5));
    std::vector<std::string> names;
    for (const auto& scene : session->world().scenes()) names.push_back(scene->name());
    EXPECT_EQ(names, (std::vector<std::string>{"MainScene", "Stage" + std::to_string(o.stage)}));
    session.reset();
    MainSystem::ResetForNewRun();
  }
}

// The house banner's first card counts the stages of the stage list.
TEST_F(MainScenePlayTest, TheBannerCountsTheStages) {
  Start(2, true);
  ASSERT_TRUE(session->Frames(60));
  engine::GameObject* card = session->world().persistentScene()->Find("HouseAds/Banner/Card");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetComponent<engine::Text>()->text,
            "Tarvessa Mirelow: " + std::to_string(StageSwitch::LastStage()) + " trick stages");
}

}  // namespace

// Every panel, and a full-screen ad, holds the stage still under a reason of its own:
// two panels and a minimised window never let each other's pause go.
TEST_F(MainScenePlayTest, PanelsAdsAndTheWindowPauseTheStageEachForItself) {
  Start(67, false);  // a 10 s clock that fails the stage
  engine::World& world = session->world();
  const engine::Scene* stage = world.FindScene("Stage67");
  // The outcome's panels leave the stage playing on: the last stage's ending follows
  // its clear by a delay of its own.
  for (const auto& [panel, pauses] : std::vector<std::pair<std::string, bool>>{
           {"HintPanel", true}, {"NoHintPanel", true}, {"SelectPanel", true}, {"SettingsPanel", true},
           {"SkipPanel", true}, {"SoonPanel", true}, {"ClearPanel", false}, {"FailPanel", false}}) {
    SCOPED_TRACE(panel);
    Object("UI/" + panel)->SetActive(true);
    EXPECT_EQ(stage->held(), pauses);
    Object("UI/" + panel)->SetActive(false);
    EXPECT_FALSE(world.paused());
  }

  Click("UI/Top/Hint");
  Click("UI/Top/Settings");
  ASSERT_TRUE(Open("UI/HintPanel") && Open("UI/SettingsPanel"));
  world.Pause(engine::pause_reason::kMinimised);
  ASSERT_TRUE(session->Frames(720));  // 12 s
  Click("UI/HintPanel/Card/Ok");
  ASSERT_TRUE(session->Frames(60));
  Click("UI/SettingsPanel/Card/Close");
  ASSERT_TRUE(session->Frames(60));
  EXPECT_TRUE(stage->held()) << "a panel closed let the window's pause go";
  world.Resume(engine::pause_reason::kMinimised);
  EXPECT_FALSE(world.paused());
  ASSERT_TRUE(session->Frames(60));
  EXPECT_FALSE(StageSwitch::Existing()->RunFailed()) << "the clock ran on under the panels";

  // The rewarded video and the interstitial, from their show to their close.
  struct Ad {
    const char* name;
    std::function<void()> show;
    const char* close;
    int frames;  // on screen before the close button is pressed
  };
  engine::GameObject* ads = Object("Ads");
  for (const Ad& ad : {Ad{"video", [&] { ads->GetComponent<GoogleAdMob>()->ShowRewardedAd(); }, "HouseAds/Video/Close", 30},
                       Ad{"interstitial", [&] { ads->GetComponent<GoogleAdImage>()->ShowInterstitial(); },
                          "HouseAds/Interstitial/Close", 200}}) {
    SCOPED_TRACE(ad.name);
    ad.show();
    ASSERT_TRUE(session->Frames(ad.frames));
    EXPECT_TRUE(stage->held());
    engine::GameObject* close = world.Find(ad.close);
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(session->Frames(2));
    EXPECT_FALSE(world.paused()) << "the ad's close did not end its pause";
  }
  // Once nothing holds it, the clock runs out as it would have.
  ASSERT_TRUE(session->Frames(600));
  EXPECT_TRUE(StageSwitch::Existing()->RunFailed());
}
