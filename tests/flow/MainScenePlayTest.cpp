// The shipped main scene played headless with a stage on top: the texts it shows
// for the stage, and what a failed stage run may still do.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/Runner.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/MainScene.h"
#include "flow/StageLoad.h"
#include "platform/store/Resources.h"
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
  void Start(int stage, bool english, int expectClears = -1) {
    app::RunOptions o;
    o.scenes = {"MainScene"};
    o.assets = TM_SOURCE_DIR "/assets";
    o.data = dir;
    o.stage = stage;
    o.english = english;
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
  GameDataManager* Record() { return ReachGameData(nullptr, nullptr); }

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

}  // namespace
