// Stage loading, selection and unlocking on top of a main scene, with its saves.
#include <gtest/gtest.h>

#include <functional>

#include "account/Database.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "core/Reach.h"
#include "flow/ClearButton.h"
#include "flow/MainScene.h"
#include "flow/RestartManager.h"
#include "flow/StageLoad.h"
#include "flow/StageSelect.h"
#include "platform/store/PrefsStore.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::StageLoad;
using Tarvessa_Mirelow::StageSelect;

// A main scene: the controller, the stage loader, a select panel with twelve lock
// covers, a clear button whose clear is bound (as a stage's clear is) to the
// panel's unlock and the loader's next stage (its own event hides Touched), and
// the record component.
std::string MainSceneJson() {
  std::string locks;
  for (int i = 0; i < 12; ++i) locks += std::string(i ? "," : "") + R"({"name": "Lock)" + std::to_string(i) + R"("})";
  std::string lockRefs;
  for (int i = 0; i < 12; ++i) lockRefs += std::string(i ? "," : "") + R"("Panel/Lock)" + std::to_string(i) + R"(")";
  return R"({"objects": [
    {"name": "Record", "components": [{"type": "Database"}]},
    {"name": "Main", "components": [
      {"type": "MainScene", "clearEvent": [
        {"target": "Panel", "component": "StageSelect", "method": "ClearStageOpen"},
        {"target": "Main", "component": "StageLoad", "method": "LastStageCheck"},
        {"target": "Main", "component": "StageLoad", "method": "NextStageLoad"}]},
      {"type": "StageLoad", "lastStageEvent": [
        {"target": "Ending", "component": "GameObject", "method": "SetActive", "arg": true}],
       "lastStageClearEvent": [{"target": "LastCleared", "component": "GameObject", "method": "SetActive", "arg": true}],
       "nextStageEvent": [{"target": "Asked", "component": "GameObject", "method": "SetActive", "arg": true}],
       "missingStageEvent": [{"target": "Soon", "component": "GameObject", "method": "SetActive", "arg": true}]}]},
    {"name": "Ending", "active": false},
    {"name": "LastCleared", "active": false},
    {"name": "Asked", "active": false},
    {"name": "Soon", "active": false},
    {"name": "Clear", "components": [{"type": "ClearButton", "clearTouchEvent": [
      {"target": "Touched", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
    {"name": "Touched"},
    {"name": "Entered"},
    {"name": "Panel", "components": [{"type": "StageSelect", "SceneLoadEvent": [
      {"target": "Entered", "component": "GameObject", "method": "SetActive", "arg": false}],
      "missingStageEvent": [{"target": "Soon", "component": "GameObject", "method": "SetActive", "arg": true}],
      "stageLock": [)" +
         lockRefs + R"(]}], "children": [)" + locks + R"(]}]})";
}

class StageFlowTest : public testsupport::GameTest {
 protected:
  // Loads the main scene with the stage state given, signed in and with the record
  // already read (so saves go out at once), and runs the first frames.
  void StartMain(int current, int clear) {
    SignIn();
    store->Put("user-7", R"({"userId": "user-7", "currentStage": )" + std::to_string(current) +
                             R"(, "clearStage": )" + std::to_string(clear) + R"(, "hint": 2})");
    Load(MainSceneJson(), "MainScene");
    Database()->DataLoad();
    store->Answer(0);
    Frames(2);
    ASSERT_EQ(state().currentStage, current);
    store->writes.clear();
    TakeLog();
  }
  // The registry started again, as in a new run; nobody signed in, nothing loaded.
  void NewRun() {
    world.UnloadSceneAsync("MainScene");
    Frames(1);
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    store->reads.clear();
    store->writes.clear();
  }
  Tarvessa_Mirelow::Database* Database() { return Tarvessa_Mirelow::ReachDatabase(nullptr, nullptr); }
  StageLoad* Loader() { return world.Find("Main")->GetComponent<StageLoad>(); }
  StageSelect* Panel() { return world.Find("Panel")->GetComponent<StageSelect>(); }
  Tarvessa_Mirelow::MainScene* Main() { return world.Find("Main")->GetComponent<Tarvessa_Mirelow::MainScene>(); }
  bool LockShown(int i) { return world.FindScene("MainScene")->Find("Panel/Lock" + std::to_string(i))->activeSelf(); }
  bool Touched() { return world.FindScene("MainScene")->Find("Touched")->activeSelf(); }
  void Tap() { world.Find("Clear")->GetComponent<Tarvessa_Mirelow::ClearButton>()->ClearTouch(); }
  std::string LastWrite() { return store->writes.empty() ? "" : store->writes.back().second; }
};

TEST_F(StageFlowTest, MainSceneStartLoadsTheCurrentStageOnTop) {
  StartMain(7, 9);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage7"}));
  EXPECT_NE(world.FindScene("MainScene"), nullptr);
  EXPECT_EQ(world.services().prefs().GetInt("CurrentStage"), 7);  // the stage's StageSave
}

TEST_F(StageFlowTest, ClearingTheHighestStageOpensTheNextAndSavesThenMovesOn) {
  StartMain(5, 5);
  Tap();
  EXPECT_FALSE(LockShown(5));  // the cover of stage 6
  EXPECT_TRUE(LockShown(6));
  EXPECT_EQ(state().clearStage, 6);
  // The clear saves; moving on saves the stage moved to, so a restart comes back to it.
  ASSERT_EQ(store->writes.size(), 2u);
  EXPECT_EQ(store->writes[0].first, "users/user-7");
  EXPECT_EQ(store->writes[0].second, R"({"userId":"user-7","currentStage":5,"clearStage":6,"hint":2})");
  EXPECT_EQ(LastWrite(), R"({"userId":"user-7","currentStage":6,"clearStage":6,"hint":2})");
  Frames(1);
  EXPECT_EQ(state().currentStage, 6);
  EXPECT_EQ(state().clearStage, 6);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage6"}));
}

// A clear of stage S opens S + 1 at most: replays and skips of cleared stages open
// nothing new, and a clear of the highest stage opens exactly the next one.
TEST_F(StageFlowTest, AClearOpensTheStageAfterItAndNothingMore) {
  struct Case {
    const char* what;
    int current, clear;
    int clears;  // stages cleared one after the other, moving on after each
    int clearAfter, currentAfter;
  };
  const Case cases[] = {
      {"replay of stage 3 with 10 open", 3, 10, 1, 10, 4},
      {"clear of the highest, stage 10", 10, 10, 1, 11, 11},
      {"replay of 1 to 10 with 11 open", 1, 11, 10, 11, 11},
      {"replay of the last stage", last, last + 1, 1, last + 1, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    StartMain(c.current, c.clear);
    for (int i = 0; i < c.clears; ++i) {
      Tap();
      Frames(1);
    }
    EXPECT_EQ(state().clearStage, c.clearAfter);
    EXPECT_EQ(state().currentStage, c.currentAfter);
    EXPECT_NE(LastWrite().find("\"clearStage\":" + std::to_string(c.clearAfter) + ","), std::string::npos) << LastWrite();
  }
}

TEST_F(StageFlowTest, ReplayingAnOldStageHidesNoCover) {
  StartMain(3, 10);
  Tap();
  EXPECT_EQ(state().clearStage, 10);
  EXPECT_TRUE(LockShown(10));
  EXPECT_EQ(LastWrite(), R"({"userId":"user-7","currentStage":4,"clearStage":10,"hint":2})");
}

TEST_F(StageFlowTest, NextStageWithoutAClearRaisesBothAndSavesTheStageMovedTo) {
  StartMain(5, 5);
  Loader()->NextStageLoad();
  EXPECT_EQ(state().currentStage, 6);
  EXPECT_EQ(state().clearStage, 6);
  ASSERT_EQ(store->writes.size(), 1u);
  EXPECT_EQ(LastWrite(), R"({"userId":"user-7","currentStage":6,"clearStage":6,"hint":2})");
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage6"}));
}

TEST_F(StageFlowTest, SelectEntersOnlyUnlockedStagesAndSavesTheChoice) {
  StartMain(2, 10);
  GameObject* entered = world.FindScene("MainScene")->Find("Entered");
  Panel()->SceneLoad(11);
  Frames(1);
  EXPECT_TRUE(entered->activeSelf());  // no event for a locked stage
  EXPECT_EQ(state().currentStage, 2);
  EXPECT_TRUE(store->writes.empty());
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage2"}));
  Panel()->SceneLoad(10);
  EXPECT_FALSE(entered->activeSelf());
  EXPECT_EQ(LastWrite(), R"({"userId":"user-7","currentStage":10,"clearStage":10,"hint":2})");
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage10"}));
  // The current stage's own number reloads it, and saves.
  Panel()->SceneLoad(10);
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage10"}));
  EXPECT_EQ(store->writes.size(), 2u);
}

TEST_F(StageFlowTest, CoversOfStagesOneToClearStageHide) {
  StartMain(1, 1);
  EXPECT_FALSE(LockShown(0));
  EXPECT_TRUE(LockShown(1));
}

TEST_F(StageFlowTest, LastStageClearOpensThePlaceAfterItAndShowsTheEndingNotANextStage) {
  StartMain(last, last);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Ending")->activeSelf());
  Tap();
  EXPECT_EQ(state().clearStage, last + 1);
  EXPECT_EQ(LastWrite(), R"({"userId":"user-7","currentStage":)" + std::to_string(last) + R"(,"clearStage":)" +
                             std::to_string(last + 1) + R"(,"hint":2})");
  EXPECT_EQ(state().currentStage, last);
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage" + std::to_string(last)}));
  auto log = TakeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "log NextStageLoad: stage " + std::to_string(last) + " is the last stage"),
            log.end());
  EXPECT_TRUE(world.FindScene("MainScene")->Find("Ending")->activeSelf());
  EXPECT_TRUE(world.FindScene("MainScene")->Find("LastCleared")->activeSelf());
}

// Only the last stage's clear leads on to the ending by itself.
TEST_F(StageFlowTest, AClearBeforeTheLastStageDoesNotLeadToTheEnding) {
  StartMain(12, 12);
  Tap();
  Frames(1);
  EXPECT_FALSE(world.FindScene("MainScene")->Find("LastCleared")->activeSelf());
  EXPECT_FALSE(world.FindScene("MainScene")->Find("Ending")->activeSelf());
}

// Stage 13 has no scene file here: nothing moves to it, nothing is saved for it, and
// the player is told; a skip is offered only where a next stage (or the ending) is.
struct MissingCase {
  const char* what;
  int current, clear;
  void (*act)(StageLoad&, StageSelect&);
  bool asked, soon;
  int currentAfter;
};
const MissingCase kMissingCases[] = {
    {"NextFrom12", 12, 13, [](StageLoad& l, StageSelect&) { l.NextStageLoad(); }, false, true, 12},
    {"Select13", 4, 13, [](StageLoad&, StageSelect& p) { p.SceneLoad(13); }, false, true, 4},
    {"SkipAskedOn12", 12, 13, [](StageLoad& l, StageSelect&) { l.NextStageCheck(); }, false, true, 12},
    {"SkipAskedOn11", 11, 13, [](StageLoad& l, StageSelect&) { l.NextStageCheck(); }, true, false, 11},
    // 0: the last stage.
    {"SkipAskedOnTheLast", 0, 0, [](StageLoad& l, StageSelect&) { l.NextStageCheck(); }, true, false, 0},
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class StageFileMissingTest : public StageFlowTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(StageFileMissingTest, AStageWithoutItsSceneFileIsNotEntered) {
  const MissingCase& c = GetParam();
  auto stage = [this](int n) { return n ? n : last; };
  StartMain(stage(c.current), stage(c.clear));
  c.act(*Loader(), *Panel());
  Frames(1);
  EXPECT_EQ(world.FindScene("MainScene")->Find("Asked")->activeSelf(), c.asked);
  EXPECT_EQ(world.FindScene("MainScene")->Find("Soon")->activeSelf(), c.soon);
  EXPECT_EQ(state().currentStage, stage(c.currentAfter));
  EXPECT_EQ(state().clearStage, stage(c.clear));
  EXPECT_TRUE(store->writes.empty());
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage" + std::to_string(stage(c.currentAfter))}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StageFileMissingTest, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The select panel marks the stage being played each time it opens, and no other.
TEST_F(StageFlowTest, ThePanelMarksTheCurrentStageEachTimeItOpens) {
  Scene* scene = Load(R"({"objects": [{"name": "Select", "active": false,
    "components": [{"type": "CurrentStageMark", "stageMark": ["Select/M1", "Select/M2", "Select/M3"]}],
    "children": [{"name": "M1"}, {"name": "M2", "active": false}, {"name": "M3"}]}]})");
  GameObject* select = scene->Find("Select");
  auto shown = [&] {
    std::string out;
    for (const char* m : {"M1", "M2", "M3"}) out += select->transform()->Find(m)->gameObject()->activeSelf() ? "1" : "0";
    return out;
  };
  for (auto [stage, want] : {std::pair{2, "010"}, std::pair{3, "001"}, std::pair{1, "100"}, std::pair{4, "000"}}) {
    state().currentStage = stage;
    select->SetActive(true);
    EXPECT_EQ(shown(), want) << "stage " << stage;
    select->SetActive(false);
  }
}

TEST_F(StageFlowTest, SelectBelowStageOneDoesNothingButLog) {
  StartMain(4, 6);
  Panel()->SceneLoad(0);
  Panel()->SceneLoad(-3);
  Frames(1);
  EXPECT_EQ(state().currentStage, 4);
  EXPECT_TRUE(store->writes.empty());
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage4"}));
  EXPECT_EQ(TakeLog().size(), 2u);
}

// A double tap, a clear that fires every frame: one unlock, one save, one stage on.
TEST_F(StageFlowTest, RepeatedClearsInOneStageRunUnlockOnce) {
  StartMain(5, 5);
  Tap();
  Tap();
  EXPECT_EQ(state().clearStage, 6);
  EXPECT_EQ(state().currentStage, 6);
  EXPECT_EQ(store->writes.size(), 2u);  // the clear, then the move on
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage6"}));
  // A signal that fires every frame of the new stage clears it once.
  for (int f = 0; f < 3; ++f) {
    Panel()->ClearStageOpen();
    Frames(1);
  }
  EXPECT_EQ(state().clearStage, 7);
  EXPECT_EQ(store->writes.size(), 3u);
}

// A failed run refuses its clears, its own and the button's follow-ups included,
// until a stage starts again: by a retry, a chosen stage or a skip, one after the other.
TEST_F(StageFlowTest, AFailedRunClearsOnlyAfterARestart) {
  const std::pair<const char*, std::function<void()>> restarts[] = {
      {"retry", [this] { Loader()->CurrentStageLoad(); }},
      {"select", [this] { Panel()->SceneLoad(3); }},
      {"skip", [this] { Panel()->ClearStageOpen(), Loader()->NextStageLoad(); }},
  };
  StartMain(5, 5);
  for (const auto& [what, restart] : restarts) {
    SCOPED_TRACE(what);
    int current = state().currentStage, opened = state().clearStage;
    size_t writes = store->writes.size();
    world.FindScene("MainScene")->Find("Touched")->SetActive(true);
    Main()->Fail();
    Tap();
    Tap();
    EXPECT_EQ(state().clearStage, opened);
    EXPECT_EQ(state().currentStage, current);
    EXPECT_EQ(store->writes.size(), writes);
    EXPECT_TRUE(Touched());
    auto lines = TakeLog();
    ASSERT_EQ(lines.size(), 2u);  // one line for each refused clear
    EXPECT_NE(lines[0].find("clear ignored, this stage run has failed"), std::string::npos) << lines[0];
    restart();
    Main()->Fail();  // the failed run is still on screen while the new stage loads
    Frames(1);
    ASSERT_EQ(StageScenes(), (std::vector<std::string>{"Stage" + std::to_string(state().currentStage)}));
    opened = std::max(state().clearStage, state().currentStage + 1);
    Tap();
    EXPECT_EQ(state().clearStage, opened);
    EXPECT_FALSE(Touched());
    Frames(1);
    TakeLog();
  }
}

TEST_F(StageFlowTest, SwitchesAskedForWhileOneLoadsAreIgnored) {
  StartMain(3, 9);
  Loader()->NextStageLoad();
  Loader()->NextStageLoad();
  Loader()->CurrentStageLoad();
  Panel()->SceneLoad(8);
  EXPECT_EQ(state().currentStage, 4);
  EXPECT_EQ(store->writes.size(), 1u);  // the one move on
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage4"}));
  // Once loaded, the next switch goes through; a reload saves nothing.
  Loader()->CurrentStageLoad();
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage4"}));
  EXPECT_EQ(store->writes.size(), 1u);
}

// The record arrives after the main scene loaded the default stage: the next switch
// unloads the stage on screen, not the one the record names.
TEST_F(StageFlowTest, ALateRecordLeavesOneStageOnScreen) {
  SignIn();
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 8, "clearStage": 9, "hint": 1})");
  Load(MainSceneJson(), "MainScene");
  Database()->DataLoad();
  Frames(2);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage1"}));
  store->Answer(0);
  Frames(1);
  EXPECT_EQ(state().currentStage, 8);
  Loader()->NextStageLoad();
  Frames(1);
  EXPECT_EQ(StageScenes(), (std::vector<std::string>{"Stage9"}));
}

TEST_F(StageFlowTest, RestartPassesAtMostOncePerHalfSecond) {
  Load(R"({"objects": [{"name": "R", "components": [{"type": "RestartManager", "activeEvent": [
      {"target": "Probe", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
      {"name": "Probe"}]})");
  auto* restart = world.Find("R")->GetComponent<Tarvessa_Mirelow::RestartManager>();
  GameObject* probe = world.Find("Probe");
  int passed = 0;
  auto ask = [&] {
    probe->SetActive(true);
    restart->Active();
    passed += !probe->activeSelf();
  };
  Frames(1);
  ask();  // at 0 s
  EXPECT_EQ(passed, 1);
  Frames(18, 1.0f / 60);  // 0.3 s
  ask();
  EXPECT_EQ(passed, 1);
  Frames(13, 1.0f / 60);  // past 0.5 s
  ask();
  EXPECT_EQ(passed, 2);
}

}  // namespace
