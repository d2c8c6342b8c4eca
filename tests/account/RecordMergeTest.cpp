// The record merge rule: no merge lowers clearStage, the stage moved to last wins,
// hints are neither made nor lost; two changes joined do what they do one by one;
// stored records read member by member.
#include <gtest/gtest.h>

#include <optional>

#include "account/RecordMerge.h"

namespace {
using Tarvessa_Mirelow::MergeRecords;
using Tarvessa_Mirelow::PlayerData;
using Tarvessa_Mirelow::RecordChange;

PlayerData R(int current, int clear, int hint) { return PlayerData("u", current, clear, hint); }
std::vector<int> V(const PlayerData& p) { return {p.currentStage, p.clearStage, p.hint}; }

TEST(RecordMergeTest, AChangeMeetsTheStoredRecord) {
  struct Case {
    const char* what;
    std::optional<PlayerData> stored;
    PlayerData mine;
    std::optional<PlayerData> base;
    std::vector<int> merged;
  };
  const Case cases[] = {
      {"nothing stored: mine", std::nullopt, R(3, 3, 2), R(1, 1, 3), {3, 3, 2}},
      {"a stored higher clearStage stays", R(4, 9, 2), R(2, 3, 3), R(1, 1, 3), {2, 9, 2}},
      {"mine higher wins", R(4, 9, 2), R(10, 10, 2), R(4, 9, 2), {10, 10, 2}},
      {"not moved: the stored stage", R(7, 9, 2), R(4, 9, 2), R(4, 9, 2), {7, 9, 2}},
      {"moved back to 1 by select", R(7, 9, 2), R(1, 9, 2), R(4, 9, 2), {1, 9, 2}},
      {"hints spent here come off the stored count", R(4, 9, 5), R(4, 9, 1), R(4, 9, 3), {4, 9, 3}},
      {"hints earned here add to it", R(4, 9, 5), R(4, 9, 4), R(4, 9, 3), {4, 9, 6}},
      {"never below 0", R(4, 9, 0), R(4, 9, 0), R(4, 9, 3), {4, 9, 0}},
      {"no base: mine sets count and stage", R(7, 9, 5), R(4, 3, 1), std::nullopt, {4, 9, 1}},
      {"the stage within the open ones", R(2, 2, 1), R(9, 4, 1), R(2, 2, 1), {4, 4, 1}},
      {"the stage at most the last", std::nullopt, R(90, 86, 1), std::nullopt, {85, 86, 1}},
      {"the stage at least 1", R(0, 0, 0), R(0, 0, 0), R(1, 1, 0), {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(V(MergeRecords(c.stored, {c.mine, c.base})), c.merged);
  }
}

// What the outbox relies on: two changes joined into one reach any stored record as
// the two would one after the other.
TEST(RecordMergeTest, TwoChangesJoinedDoWhatTheyDoOneByOne) {
  const std::optional<PlayerData> stored[] = {std::nullopt, R(4, 9, 2), R(6, 12, 7), R(1, 1, 2)};
  const RecordChange changes[] = {
      {R(2, 2, 3), R(1, 1, 3)},  // a clear and a move on
      {R(2, 2, 2), R(2, 2, 3)},  // a hint spent, no move
      {R(5, 5, 4), R(2, 2, 2)},  // moved, earned two
      {R(3, 3, 3), std::nullopt},
      {R(2, 3, 3), R(2, 3, 3)},  // nothing changed
  };
  for (const auto& s : stored)
    for (const auto& earlier : changes)
      for (const auto& later : changes) {
        SCOPED_TRACE(testing::Message() << "stored " << (s ? testing::PrintToString(V(*s)) : "none") << ", earlier "
                                        << testing::PrintToString(V(earlier.mine)) << ", later "
                                        << testing::PrintToString(V(later.mine)));
        PlayerData stepwise = MergeRecords(MergeRecords(s, earlier), later);
        PlayerData joined = MergeRecords(s, Tarvessa_Mirelow::Then(earlier, later));
        EXPECT_EQ(V(joined), V(stepwise));
      }
}

TEST(RecordMergeTest, AStoredRecordReadsMemberByMember) {
  struct Case {
    const char* json;
    std::vector<int> read;  // members that do not read keep the fallback's 1, 2, 3
    bool numbersRead;
    const char* problem;  // the start of it; "" when it read whole
  };
  const Case cases[] = {
      {R"({"userId": "u", "currentStage": 4, "clearStage": 9, "hint": 2})", {4, 9, 2}, true, ""},
      {R"({"userId": "u", "currentStage": "4", "clearStage": 9.0, "hint": 2})", {4, 9, 2}, true, ""},
      {R"({"userId": "u", "currentStage": 4, "clearStage": 9, "hint": "two"})", {4, 9, 3}, false, "\"hint\" is not"},
      {R"({"userId": "v", "currentStage": 4, "clearStage": 9, "hint": 2})", {4, 9, 2}, true, "\"userId\" is \"v\""},
      {R"({"currentStage": 4, "clearStage": 9.5, "hint": 2})", {4, 2, 2}, false, "\"userId\" is missing"},
      {R"([4, 9, 2])", {1, 2, 3}, false, "the record is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string problem;
    bool numbers = false;
    PlayerData read = Tarvessa_Mirelow::ReadStoredRecord(nlohmann::ordered_json::parse(c.json), "u", R(1, 2, 3),
                                                        &problem, &numbers);
    EXPECT_EQ(V(read), c.read);
    EXPECT_EQ(read.userId, "u");
    EXPECT_EQ(numbers, c.numbersRead);
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    EXPECT_EQ(problem.empty(), std::string(c.problem).empty());
  }
}

}  // namespace
