// References and curves scene data must supply but left out: at run time one
// error line per component and field, the chain of events goes on; the lint
// check reports each one at its place in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/lib/Lint.h"
#include "platform/engine/FieldCheck.h"
#include "triggers/CheckTriggerScene.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/TriggerTestSupport.h"

namespace {
using namespace Tarvessa_Mirelow;
using triggertest::Lines;

// TEST_F takes the suite name from the fixture class, so this empty subclass exists to name the
// suite. Loading, frames and the event and message logs come from TriggerTest.
class MissingReferencesTest : public triggertest::TriggerTest {};

TEST_F(MissingReferencesTest, OneErrorLineAndTheRunStillEnds) {
  struct Case {
    const char* what;
    const char* component;
    Lines messages;
    // Bare event names, without frame, object or component. The rotation case loops, so its list
    // has no finishEvent.
    Lines events;
  };
  const Case cases[] = {
      {"position without a target", R"({"type": "PositionEventTrigger", "startActive": true,
         "animationCurve": {"keys": [[0, 1], [0.25, 1]]}})",
       {"error Test/Box:PositionEventTrigger.targetTransform: not set"}, {"activeEvent", "finishEvent"}},
      {"rotation without a target", R"({"type": "RotationEventTrigger", "startActive": true, "loop": true,
         "animationCurve": {"keys": [[0, 1], [0.25, 1]]}})",
       {"error Test/Box:RotationEventTrigger.targetTransform: not set"}, {"activeEvent"}},
      {"scale without a target", R"({"type": "ScalePerformanceEventTrigger", "startActive": true,
         "animationCurve": {"keys": [[0, 1], [0.25, 1]]}})",
       {"error Test/Box:ScalePerformanceEventTrigger.targetTransform: not set"}, {"activeEvent", "finishEvent"}},
      // No keys: the last key time is 0, so the first frame also ends the run.
      {"position without a curve", R"({"type": "PositionEventTrigger", "startActive": true, "targetTransform": "Box"})",
       {"error Test/Box:PositionEventTrigger.animationCurve: not set"}, {"activeEvent", "finishEvent"}},
      {"button with an empty curve", R"({"type": "ButtonPerformance", "animationCurve": {"keys": []}})",
       {"error Test/Box:ButtonPerformance.animationCurve: not set"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(std::string(R"({"objects": [{"name": "Box", "components": [)") + c.component + "]}]}");
    // Six frames of 0.125 s make 0.75 s, three times the 0.25 s of the keyed curves. The runs that
    // do not loop have time to finish, and an error repeated per frame would show up as extra
    // lines.
    Frames(6, 0.125f);
    Lines events;
    // Keeps what follows the last dot, so an entry ending in
    // "Box:PositionEventTrigger.activeEvent" becomes "activeEvent".
    for (const std::string& e : Events()) events.push_back(e.substr(e.rfind('.') + 1));
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Messages(), c.messages);
    // The next case loads its own "Box", so this scene has to go first; the extra frame lets the
    // asynchronous unload run.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(MissingReferencesTest, ATargetDestroyedDuringARunIsReportedOnce) {
  Load(R"({"objects": [
    {"name": "Mover", "components": [{"type": "PositionEventTrigger", "targetTransform": "Box",
      "startActive": true, "animationCurve": {"keys": [[0, 0], [1, 1]]}, "destination": [1, 0, 0]}]},
    {"name": "Box"}]})");
  // The run lasts 1 s. These frames bring it to 0.25 s with the target still there, and the ten
  // after the destruction add 1.25 s, well past the end.
  Frames(2, 0.125f);
  engine::Destroy(world.FindScene("Test")->Find("Box"));
  Frames(10, 0.125f);
  EXPECT_EQ(Messages(), (Lines{"error Test/Mover:PositionEventTrigger.targetTransform: not set"}));
}

TEST_F(MissingReferencesTest, ScaleInitializeWithoutATarget) {
  Load(R"({"objects": [{"name": "Box", "components": [{"type": "ScaleInitialize", "localScaleValue": [2, 2, 2]}]}]})");
  // The second call meets the same unset field again and must stay silent, which is why one line
  // is expected below.
  Get<ScaleInitialize>("Box")->Initialize();
  Get<ScaleInitialize>("Box")->Initialize();
  EXPECT_EQ(Messages(), (Lines{"error Test/Box:ScaleInitialize.targetScale: not set"}));
}

// Mixes the ways a field can be unset: left out, null, or a curve with an empty key list.
// CountEventTrigger and the last two components of Knob are there to produce no problem, and the
// first of them also shifts the index of the trigger after it to 1.
const char* const kUnset = R"({"objects": [
  {"name": "Door", "components": [
    {"type": "CountEventTrigger"},
    {"type": "PositionEventTrigger", "animationCurve": {"keys": [[0, 0], [1, 1]]}}]},
  {"name": "Lid", "components": [
    {"type": "RotationEventTrigger", "targetTransform": null, "animationCurve": {"keys": []}}],
   "children": [
    {"name": "Knob", "components": [
      {"type": "ButtonPerformance"},
      {"type": "ScaleInitialize", "targetScale": "Lid"},
      {"type": "ScalePerformanceEventTrigger", "targetTransform": "Lid", "animationCurve": {"keys": [[0, 1]]}}]}]}]})";

// Paths count from 0 and follow the file, an object before its children:
// /objects/1/children/0/components/0 is the ButtonPerformance on Knob. A missing curve is reported
// at the curve, an empty one at its keys.
const Lines kUnsetProblems = {
    "/objects/0/components/1/targetTransform: not set",
    "/objects/1/components/0/targetTransform: not set",
    "/objects/1/components/0/animationCurve/keys: empty",
    "/objects/1/children/0/components/0/animationCurve: not set",
};

TEST_F(MissingReferencesTest, LintCheckPointsAtEachUnsetField) {
  std::vector<std::string> problems;
  auto data = engine::ParseScene(kUnset, "Stage9", "assets/scenes/Stage9.json", false, {}, &problems);
  // Parsing must accept the scene without complaint, so that what is found below comes from the
  // two checks. ASSERT ends the test here, before data is dereferenced.
  ASSERT_EQ(problems, Lines{});
  Lines out;
  // Both checks append to the same list, so a field reported by both would appear twice and fail
  // the comparison.
  engine::CheckFieldNeeds(*data, out);
  CheckTriggerScene(*data, out);
  Lines want;
  for (const std::string& p : kUnsetProblems) want.push_back("assets/scenes/Stage9.json: " + p);
  EXPECT_EQ(out, want);
}

TEST_F(MissingReferencesTest, TheLintToolRunsTheCheck) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(TM_BINARY_DIR) / "lint-triggers";
  // Clears what an interrupted earlier run may have left, since an extra scene file could add
  // problems to the report.
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // Lint reads it.
  std::ofstream(root / "scenes" / "Stage9.json") << kUnset;
  // Uses the default set of checks, so this fails if the trigger checks drop out of that set, even
  // while the test above still passes.
  app::LintReport report = app::Lint(root.string(), app::DefaultLintChecks());
  Lines want;
  for (const std::string& p : kUnsetProblems) want.push_back((root / "scenes" / "Stage9.json").string() + ": " + p);
  EXPECT_EQ(report.problems, want);
  fs::remove_all(root);
}

}  // namespace
