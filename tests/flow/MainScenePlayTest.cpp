// The shipped main scene played headless with a stage on top: the texts it shows
// for the stage, and what a failed stage run may still do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "account/Login.h"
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
#include "platform/services/CloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/Resources.h"
#include "platform/view/Button.h"
#include "platform/view/RectTransform.h"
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
    o.trace = trace;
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

  // Plays on past a clear's win beat, until its panel is open.
  void PastTheBeat() { ASSERT_TRUE(session->Frames(kBeatFrames)); }
  static bool EndsWith(const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  }
  // Trace lines that end with `tail`.
  int Count(const std::string& tail) {
    int n = 0;
    for (const auto& line : log) n += EndsWith(line, tail);
    return n;
  }
  // The frame of the first trace line ("frame N ...") that ends with `tail`; -1 for none.
  int FrameOf(const std::string& tail) {
    for (const auto& line : log)
      if (EndsWith(line, tail)) return std::atoi(line.c_str() + 6);
    return -1;
  }
  static constexpr int kBeatFrames = 60;  // a beat is 0.6 to 1 s

  std::string dir;
  bool trace = false;  // the run's trace into `log`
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
  PastTheBeat();
  EXPECT_EQ(session->stageClears(), 1);
  EXPECT_EQ(Record()->clearStage, 2);
  EXPECT_TRUE(Object("UI/ClearPanel")->activeSelf());
  EXPECT_EQ(session->Finish(), 0);
}

// A clear's win beat, in the trace: the clear, then frames of the stage playing on
// under the celebration with no panel over it, then the clear panel. A tap during the
// beat, wherever it lands, opens the panel on its frame and reaches nothing under it;
// clears and failures asked for during or after the beat do nothing.
TEST_F(MainScenePlayTest, AClearsWinBeatShowsThePayoffThenThePanel) {
  std::ifstream in(TM_SOURCE_DIR "/stages/001-knock-three-times/solve");
  std::string solve((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const struct {
    const char* what;
    const char* more;  // script lines played during the beat (stage 1 clears at 1.78 s)
    bool again;        // Clear() and Fail() asked for during the beat and after it
  } cases[] = {
      {"left alone", "", false},
      {"a tap on the bell", "at 2.0 click Bell\n", false},
      {"a tap on the hint button", "at 2.0 click UI/Top/Hint\n", false},
      {"clears and failures asked for again", "", true},
  };
  const char* panels[] = {"HintPanel", "NoHintPanel", "ClearPanel", "FailPanel",
                          "SelectPanel", "SettingsPanel", "SkipPanel", "SoonPanel"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    trace = true;
    Start(1, false, 1, TM_SOURCE_DIR "/assets", Script(solve + c.more));
    const engine::Scene* stage = session->world().FindScene("Stage1");
    engine::RectTransform* piece = Object("UI/Confetti/Left/Piece3")->GetComponent<engine::RectTransform>();
    int clearFrame = -1, panelFrame = -1, still = 0;
    engine::Vec2 last;
    for (int f = 0; f < 300 && panelFrame < 0; ++f) {
      ASSERT_TRUE(session->Frames(1));
      int now = session->world().time().frameCount;
      if (clearFrame < 0 && session->stageClears() == 1) clearFrame = now;
      if (Open("UI/ClearPanel")) {
        panelFrame = now;
      } else if (clearFrame >= 0) {
        // The payoff: the stage plays on, nothing covers it but the confetti.
        EXPECT_FALSE(stage->held());
        for (const char* p : panels) EXPECT_FALSE(Open(std::string("UI/") + p)) << p;
        EXPECT_TRUE(Open("UI/Beat"));
        still += piece->anchoredPosition() == last;
        last = piece->anchoredPosition();
        if (c.again && now == clearFrame + 10) Main()->Clear(), Main()->Fail();
      }
    }
    ASSERT_GE(clearFrame, 0);
    ASSERT_GE(panelFrame, 0);
    if (*c.more) {
      EXPECT_EQ(Count("event MainScene/UI/Beat:PointerEvents.pointerDownEvent"), 1);
      EXPECT_EQ(FrameOf("event MainScene/UI/Beat:PointerEvents.pointerDownEvent"), panelFrame);
      EXPECT_LT(panelFrame, clearFrame + 36);
    } else {
      EXPECT_GE(panelFrame - clearFrame, 36);
      EXPECT_LE(panelFrame - clearFrame, 60);
      EXPECT_LE(still, 1) << "the confetti stood still";
    }
    if (c.again) {
      Main()->Clear();
      Main()->Fail();
    }
    ASSERT_TRUE(session->Frames(120));
    EXPECT_EQ(Count("event MainScene/Main:MainScene.clearEvent"), 1);
    EXPECT_EQ(Count("event MainScene/Main:MainScene.failEvent"), 0);
    EXPECT_EQ(Count("event MainScene/Main:WinBeat.finishEvent"), 1);
    EXPECT_EQ(Count("event Stage1/Door/KnockArea:TouchPoint.touchEvent"), 3);  // the solve's knocks only
    EXPECT_EQ(Count("event Stage1/Bell:TouchPoint.touchEvent"), 0);
    EXPECT_TRUE(Open("UI/ClearPanel"));
    EXPECT_FALSE(Open("UI/FailPanel"));
    EXPECT_FALSE(Open("UI/HintPanel"));
    EXPECT_EQ(Record()->clearStage, 2);
    EXPECT_EQ(Record()->hint, 3);
    EXPECT_EQ(session->Finish(), 0);
    session.reset();
    MainSystem::ResetForNewRun();
    log.clear();
  }
}

// A stage that starts during a beat (here a retry) ends it: the old stage's clear
// panel never opens over the new one, and the celebration is gone.
TEST_F(MainScenePlayTest, AStageStartedDuringTheBeatEndsIt) {
  Start(1, false);
  Main()->Clear();
  ASSERT_TRUE(session->Frames(10));
  ASSERT_TRUE(Open("UI/Beat"));
  Object("Main")->GetComponent<StageLoad>()->CurrentStageLoad();
  PastTheBeat();
  EXPECT_FALSE(Open("UI/ClearPanel"));
  EXPECT_FALSE(Open("UI/Beat"));
  EXPECT_FALSE(Open("Blockers/Beat"));
  EXPECT_FALSE(Open("UI/Confetti/Left/Piece0"));
  EXPECT_FALSE(Open("UI/Confetti/Right/Piece0"));
}

// The clear panel's stars follow the player's stay on the stage: a wrong move the
// stage reports (stage 1's bell), a failed run (stage 2's green apple) or a hint each
// cost one, retries included; the next stage starts with all three again.
TEST_F(MainScenePlayTest, TheStarsFollowTheWrongTriesAndHintsOfTheStay) {
  const std::string knocks = "at 2.0 click Door/KnockArea\nat 2.4 click Door/KnockArea\nat 2.8 click Door/KnockArea\n";
  const std::string hint = "at 0.3 click UI/Top/Hint\nat 0.6 click UI/HintPanel/Card/Ok\n";
  const std::string bell = "at 1.0 click Bell\n";
  const std::string green = "at 0.8 drag GreenApple 1.5 -2.5 0.6\nat 3.5 click UI/FailPanel/Card/Retry\n";
  const struct {
    const char* what;
    int stage;
    std::string script;
    int stars;
  } cases[] = {
      {"stage 1 straight", 1, knocks, 3},
      {"the bell rung first", 1, bell + knocks, 2},
      {"a hint", 1, hint + knocks, 2},
      {"the bell twice", 1, bell + "at 1.5 click Bell\n" + knocks, 1},
      {"a hint and the bell", 1, hint + bell + knocks, 1},
      {"stage 2 after a failed run", 2, green + "at 4.5 drag RedApple 1.5 -2.5 0.6\n", 2},
      {"stage 2 after two failed runs", 2, green + "at 4.5 drag GreenApple 1.5 -2.5 0.6\nat 7.2 click "
                                            "UI/FailPanel/Card/Retry\nat 8.0 drag RedApple 1.5 -2.5 0.6\n", 1},
      {"stage 2 after stage 1's wrong tries", 1, hint + bell + knocks + "at 5.0 click UI/ClearPanel/Card/Next\n"
                                                 "at 6.0 drag RedApple 1.5 -2.5 0.6\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.stage, false, -1, TM_SOURCE_DIR "/assets", Script(c.script));
    ASSERT_TRUE(session->Frames(630));
    ASSERT_TRUE(Open("UI/ClearPanel"));
    int shown = 0;
    for (int i = 1; i <= 3; ++i) shown += Open("UI/ClearPanel/Card/Stars/Star" + std::to_string(i) + "/Earned");
    EXPECT_EQ(shown, c.stars);
    for (const auto& line : log) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
    session.reset();
    MainSystem::ResetForNewRun();
    log.clear();
  }
}

// The clear panel's "list" and "next" sit as a pair in the middle of the screen, and
// below where stage 10's PRESS ME was, so a late tap on it cannot press "next".
TEST_F(MainScenePlayTest, TheClearPanelsButtonsAreCentredAndClearOfStageTensButton) {
  Start(10, false);
  engine::Rect press =
      session->world().FindScene("Stage10")->Find("Canvas/PressMe")->GetComponent<engine::RectTransform>()->screenRect();
  Main()->Clear();
  PastTheBeat();
  ASSERT_TRUE(Open("UI/ClearPanel"));
  auto rectOf = [&](const char* path) { return Object(path)->GetComponent<engine::RectTransform>()->screenRect(); };
  engine::Rect list = rectOf("UI/ClearPanel/Card/Stages"), next = rectOf("UI/ClearPanel/Card/Next");
  EXPECT_NEAR((list.x + next.xMax()) / 2, 270, 1);
  EXPECT_NEAR(list.y, next.y, 0.5);
  EXPECT_LT(next.yMax(), press.y) << "next reaches up into PRESS ME";
  EXPECT_GT(next.y, 80) << "next sits under the banner";
}

// The select panel rings the stage being played, wherever the player came from, and
// the top strip shows its number.
TEST_F(MainScenePlayTest, TheSelectPanelRingsTheStageBeingPlayed) {
  Start(4, false);
  const std::string of = " / " + std::to_string(StageSwitch::LastStage());
  EXPECT_EQ(Shown("UI/Top/Stage"), "4" + of);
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
  EXPECT_EQ(Shown("UI/Top/Stage"), "2" + of);
}

// Where the next stage's scene is not there yet, no way onward leaves the player on a
// blank stage: the stage stays, nothing is spent or saved, and a notice says why.
TEST_F(MainScenePlayTest, ANextStageNotMadeYetKeepsTheStageAndSaysSo) {
  Start(1, true, 1, AssetsWithStages({1}));
  Main()->Clear();
  PastTheBeat();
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

// "Reset progress" in the settings asks first. A cancel changes nothing; a yes puts
// the state and the stored record back at the new player's, through the same store,
// keeps the signed-in account, and starts stage 1.
TEST_F(MainScenePlayTest, ResetProgressAsksFirstThenStartsTheNewPlayersRecord) {
  Start(12, false);
  Tarvessa_Mirelow::Login::user = engine::CloudUser{"dev-reset", "Mira"};
  engine::CloudStore& store = *engine::Services::Get().cloudStore;
  engine::CloudRef users = store.RootReference().Child("users");
  store.SetRawJsonValue(users.Child("dev-reset"), R"({"userId":"dev-reset","currentStage":12,"clearStage":20,"hint":7})");
  GameDataManager* data = MainSystem::Instance()->GameDataManager();
  data->userId = "dev-reset";
  data->clearStage = 20;
  data->hint = 7;
  auto stored = [&] {
    nlohmann::ordered_json got;
    store.GetOrderByKeyEqualTo(users, "dev-reset", [&](const engine::CloudReadTask& task) { got = task.value["dev-reset"]; });
    EXPECT_TRUE(session->Frames(2));
    return got.dump();
  };
  const std::string before = stored();
  ASSERT_EQ(before, R"({"userId":"dev-reset","currentStage":12,"clearStage":20,"hint":7})");
  auto progress = [&] { return std::vector<int>{data->currentStage, data->clearStage, data->hint}; };

  Click("UI/Top/Settings");
  ASSERT_TRUE(session->Frames(2));
  Click("UI/SettingsPanel/Card/Reset");
  ASSERT_TRUE(session->Frames(2));
  EXPECT_TRUE(Open("UI/ResetPanel"));
  Click("UI/ResetPanel/Card/No");
  ASSERT_TRUE(session->Frames(2));
  EXPECT_FALSE(Open("UI/ResetPanel"));
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(progress(), (std::vector<int>{12, 20, 7}));
  EXPECT_NE(session->world().FindScene("Stage12"), nullptr);

  Click("UI/SettingsPanel/Card/Reset");
  ASSERT_TRUE(session->Frames(2));
  Click("UI/ResetPanel/Card/Yes");
  ASSERT_TRUE(session->Frames(10));
  EXPECT_EQ(progress(), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(stored(), R"({"userId":"dev-reset","currentStage":1,"clearStage":1,"hint":3})");
  EXPECT_EQ(data->userId, "dev-reset");
  EXPECT_FALSE(Open("UI/ResetPanel"));
  EXPECT_FALSE(Open("UI/SettingsPanel"));
  EXPECT_EQ(session->world().FindScene("Stage12"), nullptr);
  EXPECT_NE(session->world().FindScene("Stage1"), nullptr);
  Tarvessa_Mirelow::Login::user.reset();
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
