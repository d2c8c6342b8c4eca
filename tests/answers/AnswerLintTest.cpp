// The lint check of the pads and gauges: each problem at its place in the file,
// and nothing for scene data that is fine.
#include <gtest/gtest.h>

#include "answers/Register.h"
#include "app/lib/Lint.h"
#include "platform/engine/FieldCheck.h"
#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

namespace {
using Lines = std::vector<std::string>;

// Feeds one scene with both sound and faulty pads, gauges and letter lists to the lint checks and
// compares the complete list of problems. The first test parses the scene in memory and runs the
// key check and the field check separately; the second writes the same text to disk and runs the
// whole tool on it. Problems are reported by array index, so adding or moving an entry here
// changes the expected paths.
const char* kScene = R"({"objects": [
  {"name": "Pad", "components": [{"type": "NumberPad", "answer": 7}]},
  {"name": "Keys", "components": [{"type": "Button", "onClick": [
     {"target": "Pad", "component": "NumberPad", "method": "NumberInput", "arg": 9},
     {"target": "Pad", "component": "NumberPad", "method": "NumberInput", "arg": 10},
     {"target": "Pad", "component": "NumberPad", "method": "NumberInput", "arg": -1},
     {"target": "Pad", "component": "NumberPad", "method": "Delete"}]}]},
  {"name": "Gauges", "components": [
     {"type": "GaugeBar"},
     {"type": "GaugeBar", "maxValue": 3},
     {"type": "GaugeBar", "maxValue": 0},
     {"type": "GaugeBarKeep"},
     {"type": "GaugeBarKeep", "maxTime": -2},
     {"type": "GaugeBarKeepClick", "maxValue": 0}]},
  {"name": "Wheels", "components": [
     {"type": "EnglishPad"},
     {"type": "EnglishPad", "text": []},
     {"type": "EnglishPad", "text": ["Pad"]}]}]})";

class AnswerLintTest : public testsupport::EngineTest {};

TEST_F(AnswerLintTest, KeysMaximumsAndLetterLists) {
  std::vector<std::string> problems;
  auto data = engine::ParseScene(kScene, "Stage40", "assets/scenes/Stage40.json", false, {}, &problems);
  // Parsing must report nothing itself, so that the problems below come from the two checks alone.
  ASSERT_EQ(problems, Lines{});
  const std::string at = "assets/scenes/Stage40.json: /objects/";
  Lines keys;
  Tarvessa_Mirelow::CheckAnswerScene(*data, keys);
  // Entry 0 passes because 9 is the highest digit, and entry 3 passes because Delete takes no key.
  EXPECT_EQ(keys, (Lines{
                      at + "1/components/0/onClick/1/arg: key 10 is not a digit from 0 to 9 (NumberPad.NumberInput)",
                      at + "1/components/0/onClick/2/arg: key -1 is not a digit from 0 to 9 (NumberPad.NumberInput)",
                  }));
  // The pads' and gauges' own field facts.
  Lines facts;
  engine::CheckFieldNeeds(*data, facts);
  // A GaugeBar must have its maxValue set, but the GaugeBarKeep at index 3 passes without a
  // maxTime. The filled letter list and the maxValue of 3 are fine too, so they are missing from
  // the list.
  EXPECT_EQ(facts, (Lines{
                       at + "0/components/0/text: not set",
                       at + "2/components/0/maxValue: not set",
                       at + "2/components/2/maxValue: must be greater than 0",
                       at + "2/components/4/maxTime: must be greater than 0",
                       at + "2/components/5/maxValue: must be greater than 0",
                       at + "3/components/0/text: not set",
                       at + "3/components/1/text: empty",
                   }));
}

TEST_F(AnswerLintTest, TheLintToolRunsTheCheck) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(TM_BINARY_DIR) / "lint-answers";
  // Clears what an interrupted run may have left, since a stray scene would change the count.
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // lint reads it.
  std::ofstream(root / "scenes" / "Stage40.json") << kScene;
  app::LintReport report = app::Lint(root.string(), app::DefaultLintChecks());
  // The 2 key problems and 7 field problems of the test above.
  EXPECT_EQ(report.problems.size(), 9u);
  fs::remove_all(root);
}

}  // namespace
