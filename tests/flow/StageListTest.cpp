// The stage list (assets/stages.json): what the lint and the game report for each mistake.
#include "flow/StageList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {
using nlohmann::json;
using Lines = std::vector<std::string>;
using Tarvessa_Mirelow::StageList;

// Builds a list Parse accepts, with stages 1 to 3, for the cases below to break one way at a time.
// Its extra top-level "generated" key must not make Parse fail.
json GoodList() {
  json stages = json::array();
  for (int n = 1; n <= 3; ++n)
    stages.push_back({{"stage", n}, {"title", "T" + std::to_string(n)}, {"source", "stages/00" + std::to_string(n) + "-t"}});
  return {{"generated", "by a script"}, {"stages", stages}};
}

TEST(StageListTest, TheStagesAreOneToNInOrderEachWithATitleAndASource) {
  StageList list;
  Lines problems;
  // ASSERT rather than EXPECT, as the lines below index into the list and the cases start from it.
  ASSERT_TRUE(StageList::Parse("stages.json", GoodList().dump(), &list, &problems));
  EXPECT_EQ(list.last(), 3);
  EXPECT_EQ(list.stages[1].title, "T2");
  EXPECT_EQ(list.stages[2].source, "stages/003-t");
  const struct {
    const char* what;
    std::function<void(json&)> change;
    // The exact problems, in order. Paths count from 0 and stages from 1, so /stages/2 expects
    // stage 3. The huge number is 2^32 + 1, which would pass for stage 1 if cut to 32 bits, so the
    // message must show it whole.
    Lines lines;
  } cases[] = {
      {"a gap", [](json& l) { l["stages"][2]["stage"] = 4; },
       {"stages.json: /stages/2/stage: expected 3 (the stages are 1..N in order), not 4"}},
      {"two stages swapped",
       [](json& l) { std::swap(l["stages"][0]["stage"], l["stages"][1]["stage"]); },
       {"stages.json: /stages/0/stage: expected 1 (the stages are 1..N in order), not 2",
        "stages.json: /stages/1/stage: expected 2 (the stages are 1..N in order), not 1"}},
      {"a huge number", [](json& l) { l["stages"][0]["stage"] = 4294967297LL; },
       {"stages.json: /stages/0/stage: expected 1 (the stages are 1..N in order), not 4294967297"}},
      {"no title, an empty source", [](json& l) { l["stages"][1].erase("title"), l["stages"][1]["source"] = ""; },
       {"stages.json: /stages/1: missing \"title\"", "stages.json: /stages/1/source: expected a text that is not empty"}},
      {"a source outside the project", [](json& l) { l["stages"][0]["source"] = "../elsewhere"; },
       {"stages.json: /stages/0/source: refused: it holds \"..\""}},
      {"a misspelt key", [](json& l) { l["stages"][2]["titel"] = "x"; },
       {"stages.json: /stages/2/titel: unknown key (a stage has stage, title, source)"}},
      {"no stages", [](json& l) { l["stages"] = json::array(); }, {"stages.json: /stages: no stages"}},
      {"a list that is not one", [](json& l) { l = {{"stage", 1}}; },
       {"stages.json: /: expected an object with a \"stages\" list"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh list each time, so one case's damage does not carry into the next.
    json text = GoodList();
    c.change(text);
    // Starts as the good list, not an empty one, so last() still being 3 shows that the failed
    // Parse left it alone.
    StageList kept = list;
    // The whole vector is compared, so no line from an earlier case may remain.
    problems.clear();
    EXPECT_FALSE(StageList::Parse("stages.json", text.dump(), &kept, &problems));
    EXPECT_EQ(problems, c.lines);
    EXPECT_EQ(kept.last(), 3);  // a bad list leaves the one read before
  }
}

}  // namespace
