// The stage text tables: what the lint (and the loader) reports for each mistake.
#include "text/TextTableCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {
using nlohmann::json;
using Lines = std::vector<std::string>;

// A game of twelve stages: the table holds positions 0 to 12.
constexpr int kLast = 12;

// The key "quizInformaion" must keep this spelling: it is the one the check accepts, and a case
// below expects "quizInformation" to be refused as unknown.
json GoodTable() {
  json data = json::array();
  // The bound is inclusive: with kLast at 12 this makes 13 entries, each with a stage equal to its
  // position.
  for (int i = 0; i <= kLast; ++i)
    data.push_back({{"stage", i}, {"hint", "h"}, {"quizInformaion", "q"}, {"explanation", "e"}});
  return {{"data", data}};
}

Lines Problems(const std::string& text) {
  Lines problems;
  bool clean = Tarvessa_Mirelow::CheckTextTable("English.json", text, kLast, problems);
  // Holds for each text checked through this helper: the result is true exactly when no problem
  // was listed. It is EXPECT because a fatal ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(clean, problems.empty());
  return problems;
}

TEST(TextTableCheckTest, StagesMatchTheirPositionsAndEveryEntryHasItsTexts) {
  // The unchanged table gives no lines, so whatever a case below reports comes from its change.
  EXPECT_EQ(Problems(GoodTable().dump()), Lines{});
  const struct {
    const char* what;
    // Edits a good table in place. Erasing index 12 leaves 12 entries; appending a copy of entry 1
    // makes 14 and also puts stage 1 at position 13, hence two lines there.
    std::function<void(json&)> change;
    Lines lines;
  } cases[] = {
      {"stage 0 past position 0", [](json& t) { t["data"][5]["stage"] = 0; },
       {"English.json: /data/5/stage: stage 0 at position 5 (the entry at position 5 is stage 5's)"}},
      {"a huge stage", [](json& t) { t["data"][3]["stage"] = 9223372036854775807LL; },
       {"English.json: /data/3/stage: stage 9223372036854775807 at position 3 (the entry at position 3 is stage 3's)"}},
      {"a duplicate stage", [](json& t) { t["data"][4]["stage"] = 3; },
       {"English.json: /data/4/stage: stage 3 at position 4 (the entry at position 4 is stage 4's)"}},
      {"a stage that is not an integer", [](json& t) { t["data"][2]["stage"] = 2.5; },
       {"English.json: /data/2/stage: expected an integer"}},
      {"the last stage's entry missing", [](json& t) { t["data"].erase(kLast); },
       {"English.json: /data: expected 13 entries (position 0, then stages 1 to 12), got 12"}},
      {"an entry past the last stage", [](json& t) { t["data"].push_back(t["data"][1]); },
       {"English.json: /data: expected 13 entries (position 0, then stages 1 to 12), got 14",
        "English.json: /data/13/stage: stage 1 at position 13 (the entry at position 13 is stage 13's)"}},
      {"texts missing, empty or of another type",
       [](json& t) {
         // Three mistakes in three entries, reported in list order. A missing key is reported at
         // its entry, an empty or mistyped text at the field itself.
         t["data"][1].erase("hint");
         t["data"][2]["explanation"] = "";
         t["data"][3]["quizInformaion"] = 7;
       },
       {"English.json: /data/1: missing \"hint\"", "English.json: /data/2/explanation: empty text",
        "English.json: /data/3/quizInformaion: expected a string"}},
      {"a misspelt key", [](json& t) { t["data"][7]["quizInformation"] = t["data"][7]["quizInformaion"]; },
       {"English.json: /data/7/quizInformation: unknown key (an entry has stage, hint, quizInformaion, explanation)"}},
      {"not an entry", [](json& t) { t["data"][8] = "stage 8"; },
       {"English.json: /data/8: expected an entry {stage, hint, quizInformaion, explanation}"}},
  };
  for (const auto& c : cases) {
    json table = GoodTable();
    c.change(table);
    EXPECT_EQ(Problems(table.dump()), c.lines) << c.what;
  }
  EXPECT_EQ(Problems(R"({"data": {}})"), Lines{"English.json: /: expected an object with a \"data\" list"});
  // The explicit length 3 keeps the NUL in the string; built from the pointer alone, it would end
  // after "{}". Columns count from 1, so the third byte is column 3.
  EXPECT_EQ(Problems(std::string("{}\0", 3)), Lines{"English.json: a NUL byte at line 1, column 3"});
}

}  // namespace
