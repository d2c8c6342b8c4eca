// The main scene controller: its start order, its pool registry and its operations.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/MainSceneManager.h"
#include "core/MainSystem.h"
#include "flow/MainScene.h"
#include "flow/ObjectPooling.h"
#include "hints_ads/HintCheckHelper.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using namespace Tarvessa_Mirelow;
using testsupport::Moments;
using Lines = std::vector<std::string>;

// Bound to sceneInitializeEvent: records what it finds at that moment; bound to the
// clear and fail events, notes them.
class InitProbe : public Component {
 public:
  // Each call adds three entries in a fixed order, and the start test compares the whole list, so
  // a reworded or reordered entry must change there too.
  void Check() {
    MainScene* registered = MainSystem::Instance()->MainSceneManager()->MainScene();
    // Found by object name in the world, independently of the registry, so the comparison shows
    // whether the controller had registered itself before raising its event.
    MainScene* own = World::Current()->Find("Main")->GetComponent<MainScene>();
    Moments().push_back(std::string("registered ") + (registered == own ? "yes" : "no"));
    Moments().push_back(std::string("pool b ") + (own->GetObjectPooling("b") ? "found" : "missing"));
    Moments().push_back(std::string("hint check ") + (own->GetHintCheck() ? "taken" : "none"));
  }
  void Cleared() { Moments().push_back("cleared"); }
  void Failed() { Moments().push_back("failed"); }
  // These strings are what the scene JSON gives as "method" in its event bindings; a renamed
  // method needs both sides changed.
  static void Reflect(Reflector<InitProbe>& r) {
    r.Method("Check", &InitProbe::Check);
    r.Method("Cleared", &InitProbe::Cleared);
    r.Method("Failed", &InitProbe::Failed);
  }
};

// PoolB sits under Group, so finding it shows that the search goes below Main's direct children.
// PoolOff is inactive and must stay unknown by name.
const char* kMain = R"({"objects": [
  {"name": "Boot", "components": [{"type": "MainSystemStart"}]},
  {"name": "Main", "components": [
     {"type": "MainScene", "sceneInitializeEvent": [{"target": "Probe", "component": "InitProbe", "method": "Check"}]},
     {"type": "HintCheckHelper"}],
   "children": [
     {"name": "PoolA", "components": [{"type": "ObjectPooling", "objectName": "a", "targetObject": "Coin", "addValue": 1}]},
     {"name": "Group", "children": [
       {"name": "PoolB", "components": [{"type": "ObjectPooling", "objectName": "b", "targetObject": "Coin", "addValue": 1}]}]},
     {"name": "PoolOff", "active": false,
      "components": [{"type": "ObjectPooling", "objectName": "off", "targetObject": "Coin", "addValue": 1}]}]},
  {"name": "Probe", "components": [{"type": "InitProbe"}]}]})";

// The MainSystem state outlives a single test, so it is reset on both sides of each one. InitProbe
// has to be registered before a scene naming it is loaded.
class MainSceneTest : public testsupport::EngineTest {
 protected:
  MainSceneTest() {
    MainSystem::ResetForNewRun();
    TypeRegistry::Get().Register<InitProbe>();
  }
  ~MainSceneTest() override { MainSystem::ResetForNewRun(); }
  MainScene* Main() { return world.Find("Main")->GetComponent<MainScene>(); }
  // Swapping empties the shared list, so each call returns only what was noted since the previous
  // one.
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
};

TEST_F(MainSceneTest, StartRegistersTakesCompanionsAndNamesPoolsBeforeItsEvent) {
  Load(kMain, "MainScene");
  EXPECT_EQ(Main()->GetObjectPooling("a"), nullptr);  // nothing before the first frame
  TakeLog();
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"registered yes", "pool b found", "hint check taken"}));
  EXPECT_EQ(Main()->GetObjectPooling("b"), world.Find("Main/Group/PoolB")->GetComponent<ObjectPooling>());
  // kMain gives Main no such component, and the getter answers null for it.
  EXPECT_EQ(Main()->GetLanguageChange(), nullptr);
  EXPECT_EQ(Main()->GetADManager(), nullptr);
}

TEST_F(MainSceneTest, UnknownOrInactivePoolIsAnErrorAndNoPool) {
  Load(kMain, "MainScene");
  Frames(1);
  // Drops the startup lines, so the exact comparison below sees only the two failed lookups.
  TakeLog();
  EXPECT_EQ(Main()->GetObjectPooling("off"), nullptr);
  EXPECT_EQ(Main()->GetObjectPooling(""), nullptr);
  EXPECT_EQ(TakeLog(), (Lines{"error MainScene/Main:MainScene: no object pool named \"off\"",
                              "error MainScene/Main:MainScene: no object pool named \"\""}));
}

TEST_F(MainSceneTest, DuplicateAndEmptyPoolNamesAreReportedAndTheFirstKeepsTheName) {
  // P1 and P2 both ask for "x", and P3 leaves objectName out, which counts as an empty name.
  Load(R"({"objects": [{"name": "Boot", "components": [{"type": "MainSystemStart"}]},
    {"name": "Main", "components": [{"type": "MainScene"}], "children": [
      {"name": "P1", "components": [{"type": "ObjectPooling", "objectName": "x", "targetObject": "Coin"}]},
      {"name": "P2", "components": [{"type": "ObjectPooling", "objectName": "x", "targetObject": "Coin"}]},
      {"name": "P3", "components": [{"type": "ObjectPooling", "targetObject": "Coin"}]}]}]})",
       "MainScene");
  TakeLog();
  Frames(1);
  auto lines = TakeLog();
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("MainScene/Main/P2"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("MainScene/Main/P3"), std::string::npos) << lines[1];
  EXPECT_EQ(Main()->GetObjectPooling("x"), world.Find("Main/P1")->GetComponent<ObjectPooling>());
}

TEST_F(MainSceneTest, TimePauseHasNoNesting) {
  Load(R"({"objects": [{"name": "Boot", "components": [{"type": "MainSystemStart"}]},
    {"name": "Main", "components": [{"type": "MainScene"}]}]})",
       "MainScene");
  Frames(1);
  GameDataManager* data = MainSystem::Instance()->GameDataManager();
  // Two stops and one start: a nesting counter would go 1, 2, 1 and still be paused, while the
  // plain flag ends false.
  Main()->TimeStop();
  Main()->TimeStop();
  EXPECT_TRUE(data->timePause);
  Main()->TimeStart();
  EXPECT_FALSE(data->timePause);
}

// A stage run ends in one outcome: once cleared it neither clears nor fails again,
// once failed it cannot clear (a failed run may fail again). Each refusal says so.
TEST_F(MainSceneTest, AStageRunHasOneOutcome) {
  const struct {
    const char* calls;  // C: Clear(), F: Fail(), in order
    Lines fired;
    Lines log;
  } cases[] = {
      {"CC", {"cleared"}, {"log MainScene/Main:MainScene: clear ignored, this stage run has cleared already"}},
      {"CF", {"cleared"}, {"log MainScene/Main:MainScene: fail ignored, this stage run has cleared"}},
      {"FF", {"failed", "failed"}, {}},
      {"FC",
       {"failed"},
       {"log MainScene/Main:MainScene: clear ignored, this stage run has failed (a restart clears again)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calls);
    // sceneInitializeEvent is left unbound here, so Check never runs and the list holds only
    // "cleared" and "failed".
    Load(R"({"objects": [{"name": "Boot", "components": [{"type": "MainSystemStart"}]},
      {"name": "Main", "components": [{"type": "MainScene",
        "clearEvent": [{"target": "Probe", "component": "InitProbe", "method": "Cleared"}],
        "failEvent": [{"target": "Probe", "component": "InitProbe", "method": "Failed"}]}]},
      {"name": "Probe", "components": [{"type": "InitProbe"}]}]})",
         "MainScene");
    Frames(1);
    TakeLog();
    // The count is static and carries over from one case to the next, so only the difference is
    // compared.
    int clears = MainScene::ClearCount();
    // "FC" calls Fail() and then Clear() on the same run, with no frame in between.
    for (const char* k = c.calls; *k; ++k) *k == 'C' ? Main()->Clear() : Main()->Fail();
    EXPECT_EQ(Take(), c.fired);
    EXPECT_EQ(TakeLog(), c.log);
    // A clear counts only when it comes first: "CC" adds 1 because the second is refused, and "FC"
    // adds 0.
    EXPECT_EQ(MainScene::ClearCount() - clears, c.calls[0] == 'C' ? 1 : 0);
    // The old scene has to be gone before the next case loads its own, or looking up "Main" by
    // name could meet the finished run; the frame lets the asynchronous unload complete.
    world.UnloadSceneAsync("MainScene");
    Frames(1);
  }
}

}  // namespace
