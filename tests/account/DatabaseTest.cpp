// The cloud record: its exact text, loading it into the game state, and the faults
// a load or save must not make (half-applied records, saves of pre-load values,
// stale answers, a record component that dies with its scene).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "account/Database.h"
#include "account/Login.h"
#include "account/RecordMerge.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "core/GameDataManager.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::Database;

class DatabaseTest : public testsupport::GameTest {
 protected:
  DatabaseTest() { Load(kRecord, "Lobby"); }
  static constexpr const char* kRecord = R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})";
  // The registry started again and a record component made, as in a new run.
  void NewRun() {
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Load(kRecord, "Lobby");
    Frames(1);
  }
  Database* db() { return Tarvessa_Mirelow::ReachDatabase(nullptr, nullptr); }
  // Signs in, loads, answers the load from the store and runs its completion.
  void SignInAndLoad(const std::string& id = "user-7") {
    SignIn(id);
    db()->DataLoad();
    store->Answer(store->reads.size() - 1);
    Frames(1);
  }
  void SetState(int current, int clear, int hint) {
    state().currentStage = current;
    state().clearStage = clear;
    state().hint = hint;
  }
  std::vector<int> State() { return {state().currentStage, state().clearStage, state().hint}; }
};

TEST_F(DatabaseTest, NewUserStartsAtStageOneWithThreeHintsAndIsWrittenAtOnce) {
  SignInAndLoad();
  EXPECT_EQ(State(), (std::vector<int>{1, 1, 3}));
  ASSERT_EQ(store->writes.size(), 1u);
  EXPECT_EQ(store->writes[0].first, "users/user-7");
  EXPECT_EQ(store->writes[0].second, R"({"userId":"user-7","currentStage":1,"clearStage":1,"hint":3})");
}

// What a new player played before the first read landed is theirs: it is kept and
// written, never reset to the starting record.
TEST_F(DatabaseTest, ANewPlayersPlayBeforeTheFirstReadIsKept) {
  SignIn();
  db()->DataLoad();
  SetState(3, 3, 2);
  db()->DataSave();
  store->tree = nlohmann::ordered_json::object();  // the server had nothing when it answered
  store->Answer(0);
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{3, 3, 2}));
  ASSERT_EQ(store->writes.size(), 2u);
  EXPECT_EQ(store->writes[1].second, R"({"userId":"user-7","currentStage":3,"clearStage":3,"hint":2})");
}

TEST_F(DatabaseTest, ReturningUserTakesTheRecordAndNothingIsWritten) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 4, "clearStage": 9, "hint": 2})");
  SignInAndLoad();
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
  EXPECT_EQ(state().userId, "user-7");
  EXPECT_TRUE(store->writes.empty());
}

TEST_F(DatabaseTest, SaveWritesExactlyTheFourMembersInOrder) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 2, "clearStage": 2, "hint": 1})");
  SignInAndLoad();
  SetState(6, 6, 0);
  db()->DataSave();
  ASSERT_EQ(store->writes.size(), 1u);
  EXPECT_EQ(store->writes[0].second, R"({"userId":"user-7","currentStage":6,"clearStage":6,"hint":0})");
}

TEST_F(DatabaseTest, NobodySignedInNeitherSavesNorLoads) {
  db()->DataSave();
  db()->DataLoad();
  Frames(1);
  EXPECT_TRUE(store->writes.empty());
  EXPECT_TRUE(store->reads.empty());
}

struct RangeCase {
  std::string record;
  std::vector<int> kept;
};

// A clearStage past the last stage (every stage cleared) reads as the last.
TEST_F(DatabaseTest, StoredValuesOutOfRangeAreBroughtIntoRangeWithALine) {
  auto record = [](int current, int clear, int hint) {
    return R"({"userId": "user-7", "currentStage": )" + std::to_string(current) + R"(, "clearStage": )" +
           std::to_string(clear) + R"(, "hint": )" + std::to_string(hint) + "}";
  };
  for (const RangeCase& c : {
           RangeCase{record(3, last + 1, 2), {3, last, 2}},
           RangeCase{record(last + 1, last + 5, 2), {last, last, 2}},
           RangeCase{R"({"userId": "user-7", "currentStage": 0, "clearStage": 0, "hint": -4})", {1, 1, 0}},
           RangeCase{R"({"userId": "user-7", "currentStage": 9, "clearStage": 5, "hint": 1})", {5, 5, 1}},
       }) {
    NewRun();
    store->Put("user-7", c.record);
    TakeLog();
    SignInAndLoad();
    EXPECT_EQ(State(), c.kept) << c.record;
    EXPECT_FALSE(TakeLog().empty()) << c.record;
    EXPECT_TRUE(store->writes.empty()) << c.record;  // the cloud keeps its values until the next save
  }
}

TEST_F(DatabaseTest, AMalformedRecordAppliesNothingAndWritesNothing) {
  for (const char* record : {
           R"({"userId": "user-7", "currentStage": 4, "hint": 2})",
           R"({"userId": "user-7", "currentStage": 4, "clearStage": "nine", "hint": 2})",
           R"({"userId": "user-7", "currentStage": 4, "clearStage": 9.5, "hint": 2})",
           R"({"userId": "user-7", "currentStage": 4, "clearStage": 9, "hint": 99999999999})",
           R"({"userId": "user-7", "currentStage": 4, "clearStage": 9, "hint": "two"})",
           R"("not a record")",
       }) {
    NewRun();
    store->Put("user-7", record);
    state().userId = "before";
    TakeLog();
    SignInAndLoad();
    EXPECT_EQ(State(), (std::vector<int>{1, 1, 3})) << record;
    EXPECT_EQ(state().userId, "before") << record;
    EXPECT_TRUE(store->writes.empty()) << record;
    int errors = 0;
    for (const auto& l : TakeLog()) errors += l.rfind("error ", 0) == 0;
    EXPECT_EQ(errors, 1) << record;
  }
}

TEST_F(DatabaseTest, DecimalTextIsAWholeNumber) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": "4", "clearStage": 9.0, "hint": "2"})");
  SignInAndLoad();
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
}

// A record whose userId is not its key still holds the player's progress: it is
// used, and reported once.
TEST_F(DatabaseTest, ARecordUnderAnotherUserIdKeepsItsProgress) {
  for (const char* record : {R"({"userId": "someone-else", "currentStage": 4, "clearStage": 9, "hint": 2})",
                             R"({"currentStage": 4, "clearStage": 9, "hint": 2})"}) {
    SCOPED_TRACE(record);
    NewRun();
    store->Put("user-7", record);
    TakeLog();
    SignInAndLoad();
    EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(state().userId, "user-7");
    EXPECT_TRUE(store->writes.empty());
    int errors = 0;
    for (const auto& l : TakeLog()) errors += l.find("error player record of user-7 is damaged") == 0;
    EXPECT_EQ(errors, 1);
  }
}

// Saves go out at once, before the record is read, each over the record as the run
// knew it; the read that lands later joins the state instead of replacing it.
TEST_F(DatabaseTest, SavesBeforeTheFirstLoadGoOutAtOnceAndTheLateReadJoinsThem) {
  SignIn();
  db()->DataLoad();
  SetState(2, 2, 2);  // stage 1 cleared, a hint spent, moved on to 2, while the read is slow
  db()->DataSave();
  SetState(2, 3, 2);
  db()->DataSave();
  ASSERT_EQ(store->writes.size(), 2u);
  EXPECT_EQ(store->bases, (std::vector<std::string>{R"({"userId":"user-7","currentStage":1,"clearStage":1,"hint":3})",
                                                    R"({"userId":"user-7","currentStage":2,"clearStage":2,"hint":2})"}));
  // The server's answer, from before either save reached it.
  CloudReadTask stored;
  stored.status = CloudReadTask::Status::Completed;
  stored.value["user-7"] = nlohmann::ordered_json::parse(R"({"userId": "user-7", "currentStage": 4, "clearStage": 9, "hint": 5})");
  store->Answer(0, stored);
  Frames(1);
  // Its nine stages open, the stage moved to, and its five hints less the one spent.
  EXPECT_EQ(State(), (std::vector<int>{2, 9, 4}));
  EXPECT_TRUE(db()->recordRead());
  SetState(2, 9, 3);
  db()->DataSave();
  EXPECT_EQ(store->bases.back(), R"({"userId":"user-7","currentStage":2,"clearStage":9,"hint":4})");
}

TEST_F(DatabaseTest, AFailedFirstLoadIsAskedAgainAndSavesDoNotWaitForIt) {
  SignIn();
  db()->DataLoad();
  db()->DataLoad();  // the lobby asks twice: two failures, one retry
  SetState(2, 2, 3);
  db()->DataSave();
  EXPECT_EQ(store->writes.size(), 1u);
  CloudReadTask faulted;
  faulted.error = "timed out";
  store->Answer(0, faulted);
  store->Answer(1, faulted);
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{2, 2, 3}));
  EXPECT_FALSE(db()->recordRead());
  Frames(70);  // the first retry comes after a second
  ASSERT_EQ(store->reads.size(), 3u);
  CloudReadTask stored;
  stored.status = CloudReadTask::Status::Completed;
  stored.value["user-7"] = nlohmann::ordered_json::parse(R"({"userId": "user-7", "currentStage": 3, "clearStage": 5, "hint": 1})");
  store->Answer(2, stored);
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{2, 5, 1}));
  EXPECT_TRUE(db()->recordRead());
}

// The main scene's record component replaces the lobby's while the lobby's read is
// under way, or while its retry waits: the new one gets the answer, and the retry.
TEST_F(DatabaseTest, TheComponentThatTakesOverGetsTheReadAndItsRetry) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 4, "clearStage": 9, "hint": 2})");
  SignIn();
  db()->DataLoad();
  Load(kRecord, "MainScene");  // the main scene's own record component
  Frames(1);
  ASSERT_EQ(world.FindObjectsOfType<Database>().size(), 1u);
  store->Answer(0);
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));

  NewRun();
  SignIn();
  db()->DataLoad();
  CloudReadTask faulted;
  faulted.error = "timed out";
  store->Answer(store->reads.size() - 1, faulted);
  Frames(1);
  size_t reads = store->reads.size();
  Load(kRecord, "MainScene");
  Frames(70);
  ASSERT_EQ(store->reads.size(), reads + 1);  // the retry, asked by the new component
  store->Answer(reads);
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
  EXPECT_TRUE(db()->recordRead());
}

TEST_F(DatabaseTest, ALoadAnswerOlderThanANewerSaveIsDropped) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 2, "clearStage": 5, "hint": 1})");
  SignInAndLoad();
  db()->DataLoad();  // a second load, say on entering the lobby again
  store->Answer(1);  // answered with the record as it was then
  SetState(3, 6, 1);
  db()->DataSave();  // then the player saved
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{3, 6, 1}));
}

TEST_F(DatabaseTest, TheRecordComponentOutlivesItsSceneAndOneServesTheRun) {
  store->Put("user-7", R"({"userId": "user-7", "currentStage": 2, "clearStage": 2, "hint": 1})");
  SignInAndLoad();
  WriteScene("MainScene", R"({"objects": [{"name": "Main"}]})");
  world.LoadScene("MainScene");
  Frames(1);
  ASSERT_NE(db(), nullptr);
  db()->DataSave();
  EXPECT_EQ(store->writes.size(), 1u);
  // A second lobby's record component takes over; the run keeps one.
  Load(kRecord, "Lobby");
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<Database>().size(), 1u);
  db()->DataSave();  // the run's record was read: no wait
  EXPECT_EQ(store->writes.size(), 2u);
}

// On the default local store: a stored record with one unreadable member is not
// applied, and the next save keeps its open stages; the store as it was is copied
// aside first, once.
TEST_F(DatabaseTest, ADamagedStoredRecordKeepsItsProgressAndACopy) {
  const std::string damaged = R"({"users":{"user-7":{"userId":"user-7","currentStage":4,"clearStage":9,"hint":"two"}}})";
  std::ofstream(dataDir + "/cloud-store.json") << damaged;
  auto local = std::make_unique<LocalCloudStore>(world, dataDir, std::make_shared<Tarvessa_Mirelow::RecordMergeRule>());
  LocalCloudStore* real = local.get();
  world.services().cloudStore = std::move(local);
  SignIn();
  db()->DataLoad();
  Frames(1);
  EXPECT_EQ(State(), (std::vector<int>{1, 1, 3}));
  SetState(1, 2, 3);  // stage 1 cleared
  db()->DataSave();
  SetState(2, 2, 3);  // and moved on
  db()->DataSave();
  EXPECT_EQ(real->tree()["users"]["user-7"].dump(), R"({"userId":"user-7","currentStage":2,"clearStage":9,"hint":3})");
  EXPECT_EQ(ReadFile(dataDir + "/cloud-store.json.damaged-1").value_or(""), damaged);
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/cloud-store.json.damaged-2"));
  int damage = 0;
  for (const auto& l : TakeLog()) damage += l.find("damaged") != std::string::npos;
  EXPECT_EQ(damage, 2);  // the read's line and the store's
}

TEST_F(DatabaseTest, AnIdThatCannotNameAPathNeverReachesTheStore) {
  // The local store refuses it; the test double would not, so use the real one.
  auto local = std::make_unique<LocalCloudStore>(world, dataDir);
  LocalCloudStore* real = local.get();
  world.services().cloudStore = std::move(local);
  SignIn("../users");
  db()->DataLoad();
  db()->DataSave();
  Frames(2);
  EXPECT_TRUE(real->tree().empty());
  int refused = 0;
  for (const auto& l : TakeLog()) refused += l.find("holds a character other than") != std::string::npos;
  EXPECT_GE(refused, 1);
}

}  // namespace
