// The network store's outbox without HTTP: a transport written for the test keeps
// the records and answers, fails, stalls, loses answers or lets another device
// write first, as each case says. Whatever happens on the way, the change lands
// once: never lost, its hints never counted twice, clearStage never lowered.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "account/RecordMerge.h"
#include "platform/services/CloudSession.h"
#include "platform/services/NetCloudAuth.h"
#include "platform/services/NetCloudStore.h"
#include "platform/services/Sha256.h"
#include "platform/store/AtomicFile.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using namespace std::chrono_literals;

const std::string kSecret(64, 'a');

// A record server behind the transport interface, doing each call as the script says.
class ScriptedTransport : public CloudTransport {
 public:
  enum class Act {
    Answer,       // done and answered
    NoServer,     // nothing reaches a server
    Busy,         // 503, nothing done
    Stall,        // no answer within the time-out, nothing done
    LostAnswer,   // done, but its answer never comes
    Late,         // no answer; done just after the next call is answered
    OtherDevice,  // another device spends a hint and opens stage 12 first, then this is done
    TokenRefused, // the server's key changed: the token it gave is refused from now on
  };

  CloudAnswer Send(const CloudCall& call, const std::atomic<bool>& cancel) override {
    Act act = Act::Answer;
    {
      std::lock_guard lock(mutex);
      if (call.kind != CloudCall::Kind::SignIn && !script.empty()) {
        act = script.front();
        script.pop_front();
      }
      calls.push_back(Name(call));
    }
    CloudAnswer none;
    none.error = "scripted: no answer";
    if (call.kind == CloudCall::Kind::SignIn && signInDown) return none;
    switch (act) {
      case Act::NoServer: return none;
      case Act::Busy: {
        CloudAnswer busy;
        busy.status = 503;
        busy.body = R"({"error":"busy"})";
        return busy;
      }
      case Act::Stall:
        for (int i = 0; i < 20 && !cancel; ++i) std::this_thread::sleep_for(10ms);
        return none;
      case Act::LostAnswer: Do(call); return none;
      case Act::Late: {
        std::lock_guard lock(mutex);
        late = call;
        return none;
      }
      case Act::OtherDevice: {
        std::lock_guard lock(mutex);
        nlohmann::json r = nlohmann::json::parse(records.at(Path(call)));
        r["hint"] = r["hint"].get<int>() - 1;
        r["clearStage"] = std::max(r["clearStage"].get<int>(), 12);
        Keep(Path(call), r.dump());
        break;
      }
      case Act::TokenRefused: {
        std::lock_guard lock(mutex);
        token = "key-changed-" + std::to_string(signIns);
        break;
      }
      case Act::Answer: break;
    }
    CloudAnswer answer = Do(call);
    std::optional<CloudCall> held;
    {
      std::lock_guard lock(mutex);
      held.swap(late);
    }
    if (held) Do(*held);
    return answer;
  }
  const std::string& refused() const override { return refused_; }

  static std::string Tag(const std::string& text) { return "\"" + Sha256Hex(text).substr(0, 16) + "\""; }
  // The stored record of `path`, as the server keeps it; "" for none.
  std::string Record(const std::string& path = "users/u-1") {
    std::lock_guard lock(mutex);
    auto it = records.find(path);
    return it == records.end() ? "" : it->second;
  }
  void SetRecord(const std::string& text, const std::string& path = "users/u-1") {
    std::lock_guard lock(mutex);
    Keep(path, text);
  }
  int Count(const std::string& prefix) {
    std::lock_guard lock(mutex);
    return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }

  std::mutex mutex;
  std::deque<Act> script;
  std::map<std::string, std::string> records;  // by path, compact with keys sorted
  std::vector<int> clearStages;                // every clearStage the record held, in order
  std::vector<std::string> calls;
  std::string token;
  int signIns = 0;
  std::atomic<bool> signInDown{false};  // sign-ins get no answer

 private:
  static std::string Path(const CloudCall& call) {
    std::string out;
    for (const auto& k : call.keys) out += (out.empty() ? "" : "/") + k;
    return out;
  }
  static std::string Name(const CloudCall& call) {
    switch (call.kind) {
      case CloudCall::Kind::SignIn: return "SIGN-IN";
      case CloudCall::Kind::Read: return "GET " + Path(call);
      case CloudCall::Kind::Write: return "PUT " + Path(call) + (call.ifMatch.empty() ? "" : " if " + call.ifMatch);
    }
    return "";
  }
  void Keep(const std::string& path, const std::string& text) {
    records[path] = nlohmann::json::parse(text).dump();
    clearStages.push_back(nlohmann::json::parse(text).value("clearStage", 0));
  }
  CloudAnswer Do(const CloudCall& call) {
    std::lock_guard lock(mutex);
    CloudAnswer a;
    if (call.kind == CloudCall::Kind::SignIn) {
      token = "tok-" + std::to_string(++signIns);
      a.status = 200;
      a.body = nlohmann::json{{"userId", "u-1"}, {"token", token}, {"expiresIn", 3600}}.dump();
      return a;
    }
    if (call.token != token) return a.status = 401, a.body = R"({"error":"sign in again"})", a;
    std::string path = Path(call);
    auto it = records.find(path);
    std::string current = it == records.end() ? "null" : it->second;
    a.status = 200;
    a.etag = Tag(current);
    if (call.kind == CloudCall::Kind::Read) return a.body = current, a;
    if (!call.ifMatch.empty() && call.ifMatch != a.etag) return a.status = 412, a.body = current, a;
    Keep(path, call.body);
    a.body = records[path];
    a.etag = Tag(a.body);
    return a;
  }

  std::optional<CloudCall> late;
  std::string refused_;
};

using Act = ScriptedTransport::Act;

class CloudOutboxTest : public testsupport::EngineTest {
 protected:
  CloudOutboxTest() {
    transport->SetRecord(R"({"userId":"u-1","currentStage":4,"clearStage":9,"hint":2})");
  }
  ~CloudOutboxTest() override { store.reset(); }

  // A store on the test's outbox file, like a start of the game; signed in unless not.
  void Start(bool signIn = true, long retryFirstMs = 10) {
    store.reset();
    session = std::make_shared<CloudSession>(transport, "scripted", dataDir() + "/cloud-account.json");
    if (signIn) {
      ASSERT_EQ(session->SignIn(kSecret, cancel).kind, CloudSignIn::Kind::SignedIn);
    }
    NetCloudOptions o;
    o.transport = transport;
    o.session = session;
    o.timeoutMs = 300;
    o.retryFirstMs = retryFirstMs;
    o.retryMaxMs = 40;
    o.outboxFile = outbox;
    o.mergeRule = std::make_shared<Tarvessa_Mirelow::RecordMergeRule>();
    store = std::make_unique<NetCloudStore>(world, o);
  }
  // This device moved from 4 to 5 and spent a hint, over the record as it read it.
  void Save(int current = 5, int clear = 9, int hint = 1, int baseCurrent = 4, int baseClear = 9, int baseHint = 2) {
    auto record = [](int c, int s, int h) {
      return nlohmann::json{{"userId", "u-1"}, {"currentStage", c}, {"clearStage", s}, {"hint", h}}.dump();
    };
    store->MergeJsonValue(CloudRef().Child("users").Child("u-1"), record(current, clear, hint),
                          record(baseCurrent, baseClear, baseHint));
  }
  bool Delivered() { return store->pendingWrites() == 0; }
  // The stored record as {currentStage, clearStage, hint}.
  std::vector<int> Stored() {
    nlohmann::json r = nlohmann::json::parse(transport->Record());
    return {r["currentStage"], r["clearStage"], r["hint"]};
  }

  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  std::shared_ptr<CloudSession> session;
  std::unique_ptr<NetCloudStore> store;
  std::atomic<bool> cancel{false};
  std::string outbox = dataDir() + "/cloud-outbox.json";
};

TEST_F(CloudOutboxTest, EveryFaultEndsWithTheChangeCountedOnce) {
  struct Case {
    const char* what;
    std::vector<Act> script;  // the acts of the store's calls, in order (then Answer)
    std::vector<int> stored;  // the record in the end: currentStage, clearStage, hint
  };
  const std::vector<int> mine{5, 9, 1};
  const Case cases[] = {
      {"answered at once", {}, mine},
      {"no server three times", {Act::NoServer, Act::NoServer, Act::NoServer}, mine},
      {"busy twice", {Act::Busy, Act::Busy}, mine},
      {"the read stalls past the time-out", {Act::Stall}, mine},
      {"the write stalls past the time-out", {Act::Answer, Act::Stall}, mine},
      {"the write lands, its answer is lost", {Act::Answer, Act::LostAnswer}, mine},
      {"the write lands, its answer is lost, the server is busy", {Act::Answer, Act::LostAnswer, Act::Busy}, mine},
      {"the lost write lands after the next request", {Act::Answer, Act::Late}, mine},
      {"another device writes between the read and the write", {Act::Answer, Act::OtherDevice}, {5, 12, 0}},
      {"another device writes, then the answer is lost", {Act::Answer, Act::OtherDevice, Act::LostAnswer}, {5, 12, 0}},
      {"the token is refused", {Act::TokenRefused}, mine},
      {"the token is refused at the write", {Act::Answer, Act::TokenRefused}, mine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(outbox);
    transport->SetRecord(R"({"userId":"u-1","currentStage":4,"clearStage":9,"hint":2})");
    {
      std::lock_guard lock(transport->mutex);
      transport->script.assign(c.script.begin(), c.script.end());
      transport->clearStages.clear();
    }
    Start();
    Save();
    ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_TRUE(PumpUntil([&] { return ReadFile(outbox).value_or("") == "{}"; })) << ReadFile(outbox).value_or("");
    std::lock_guard lock(transport->mutex);
    EXPECT_TRUE(transport->script.empty());
    EXPECT_TRUE(std::is_sorted(transport->clearStages.begin(), transport->clearStages.end()));
  }
}

// A tag from the last answer lets the next save go without a read; another writer
// in between is met by a 412, and the save joins what it wrote.
TEST_F(CloudOutboxTest, AKnownTagSavesTheReadAndAConflictIsMerged) {
  Start();
  Save();
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(transport->Count("GET"), 1);
  std::string tag = ScriptedTransport::Tag(transport->Record());
  Save(6, 10, 1, 5, 9, 1);  // stage 5 cleared, moved on
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(transport->Count("GET"), 1);
  EXPECT_EQ(transport->Count("PUT users/u-1 if " + tag), 1);
  EXPECT_EQ(Stored(), (std::vector<int>{6, 10, 1}));
  transport->SetRecord(R"({"userId":"u-1","currentStage":3,"clearStage":14,"hint":5})");  // another device
  Save(6, 10, 0, 6, 10, 1);  // a hint spent
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(transport->Count("GET"), 1);  // the 412 brought the record
  EXPECT_EQ(Stored(), (std::vector<int>{3, 14, 4}));
}

// A second save comes while the first write is in doubt, and that write lands late,
// after the retry's read: it is sent again as it was, so that one of the two lands,
// and the second save goes on top. Each hint spent is counted once.
TEST_F(CloudOutboxTest, ASaveWhileAWriteIsInDoubtIsCountedOnce) {
  transport->SetRecord(R"({"userId":"u-1","currentStage":4,"clearStage":9,"hint":5})");
  {
    std::lock_guard lock(transport->mutex);
    transport->script = {Act::Answer, Act::Late};
  }
  Start(true, 100);
  Save(5, 9, 4, 4, 9, 5);
  ASSERT_TRUE(PumpUntil([&] { return transport->Count("PUT") == 1; }));
  Save(5, 9, 3, 5, 9, 4);
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(Stored(), (std::vector<int>{5, 9, 3}));
}

// Another device writing between every try: the merges in one send are bounded, and
// the change lands once the record is left alone.
TEST_F(CloudOutboxTest, ARecordThatKeepsChangingIsMergedABoundedNumberOfTimes) {
  transport->SetRecord(R"({"userId":"u-1","currentStage":4,"clearStage":9,"hint":20})");
  {
    std::lock_guard lock(transport->mutex);
    transport->script.assign(1, Act::Answer);
    for (int i = 0; i < 7; ++i) transport->script.push_back(Act::OtherDevice);
  }
  Start(true, 200);
  Save(5, 9, 19, 4, 9, 20);
  ASSERT_TRUE(PumpUntil([&] { return transport->Count("PUT") == NetCloudStore::kConflictRounds; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(transport->Count("PUT"), NetCloudStore::kConflictRounds);  // then it waits its back-off
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(Stored(), (std::vector<int>{5, 12, 20 - 7 - 1}));
  int lines = 0;
  for (const auto& l : log) lines += l.find("the record kept changing (5 merges)") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// The game is killed after the server stored its write and before the answer came:
// the outbox says which send was in doubt, and the next start finds it landed.
TEST_F(CloudOutboxTest, AKillBetweenTheCommitAndTheAnswerCountsTheChangeOnce) {
  {
    std::lock_guard lock(transport->mutex);
    transport->script = {Act::Answer, Act::LostAnswer};
  }
  Start(true, 60000);  // no retry in this run
  Save();
  ASSERT_TRUE(PumpUntil([&] { return transport->Count("PUT") == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return ReadFile(outbox).value_or("").find("\"sent\"") != std::string::npos; }));
  std::string kept = *ReadFile(outbox);
  store.reset();
  std::ofstream(outbox) << kept;  // as the kill left it
  EXPECT_EQ(Stored(), (std::vector<int>{5, 9, 1}));
  Start();
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
  EXPECT_EQ(Stored(), (std::vector<int>{5, 9, 1}));
  EXPECT_EQ(transport->Count("PUT"), 1);
}

// An outbox from an earlier run waits for the sign-in, then goes at once.
TEST_F(CloudOutboxTest, NothingIsSentBeforeThePlayerSignsIn) {
  Start(false, 60000);
  Save();
  Frames(5);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(transport->Count("GET") + transport->Count("PUT"), 0);
  EXPECT_EQ(store->pendingWrites(), 1u);
  ASSERT_EQ(session->SignIn(kSecret, cancel).kind, CloudSignIn::Kind::SignedIn);
  ASSERT_TRUE(PumpUntil([&] { return Delivered(); }, 2));  // woken by the token, not the minute's back-off
  EXPECT_EQ(Stored(), (std::vector<int>{5, 9, 1}));
}

// A start while the server cannot be reached: the device's last user plays on (its
// saves wait in the outbox), and a device account the server never saw is refused.
TEST_F(CloudOutboxTest, AStartWithoutTheServerPlaysOnAsTheDevicesLastUser) {
  Start();  // signed in once: the user id is kept
  store.reset();
  transport->signInDown = true;
  struct Case {
    const char* what;
    std::string secret;
    SignInTask::Status status;
    std::string user;
  };
  const Case cases[] = {
      {"this device's account", kSecret, SignInTask::Status::Completed, "u-1"},
      {"another device account", std::string(64, 'c'), SignInTask::Status::Faulted, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto offline = std::make_shared<CloudSession>(transport, "scripted", dataDir() + "/cloud-account.json");
    NetCloudAuth auth(world, offline, "");
    std::optional<SignInTask> task;
    auth.SignInWithCredential({c.secret, ""}, [&](const SignInTask& t) { task = t; });
    ASSERT_TRUE(PumpUntil([&] { return task.has_value(); }));
    EXPECT_EQ(task->status, c.status) << task->error;
    EXPECT_EQ(task->user.userId, c.user);
    EXPECT_EQ(offline->Token(), "");
  }
  EXPECT_EQ(ReadFile(dataDir() + "/cloud-account.json").value_or("").find(kSecret), std::string::npos);
}

TEST_F(CloudOutboxTest, ReadsSeeTheirOwnUnacknowledgedWrite) {
  {
    std::lock_guard lock(transport->mutex);
    transport->script = {Act::Busy};
  }
  Start(true, 60000);
  Save(8, 10, 1);
  ASSERT_TRUE(PumpUntil([&] { return transport->Count("GET") == 1; }));
  std::vector<CloudReadTask> reads;
  store->GetOrderByKeyEqualTo(CloudRef().Child("users"), "u-1", [&](const CloudReadTask& t) { reads.push_back(t); });
  ASSERT_TRUE(PumpUntil([&] { return !reads.empty(); }));
  EXPECT_EQ(reads[0].value["u-1"]["currentStage"], 8);
  EXPECT_EQ(reads[0].value["u-1"]["hint"], 1);
  EXPECT_EQ(store->pendingWrites(), 1u);
}

// An outbox damaged after the game wrote it is kept aside as it was, with one line,
// and its whole entries are still sent: the server gets the 6, not the 1 it had.
TEST_F(CloudOutboxTest, ADamagedOutboxIsKeptAsideAndItsWholeEntriesSent) {
  const std::string entry =
      R"("users/u-1": {"value": {"userId":"u-1","currentStage":6,"clearStage":6,"hint":2}, "base": null})";
  const std::string older = R"("users/u-1": "{\"userId\":\"u-1\",\"currentStage\":6,\"clearStage\":6,\"hint\":2}")";
  struct Case {
    const char* what;
    std::string text;  // "": a folder where the file should be
    bool sent;
  };
  const Case cases[] = {
      {"cut short", "{" + entry + R"(, "users/other": {"value": {"userId": "ot)", true},
      {"garbled", "{" + entry + ", ]]", true},
      {"bytes after a NUL", "{" + entry + "}" + std::string(1, '\0') + "{}", true},
      {"an older outbox, cut short", "{" + older + R"(, "users/x": ")", true},
      {"unreadable", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.reset();
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind("cloud-outbox.json", 0) == 0) std::filesystem::remove_all(e.path());
    if (c.text.empty()) std::filesystem::create_directory(outbox);
    else std::ofstream(outbox, std::ios::binary) << c.text;
    transport->SetRecord(R"({"userId":"u-1","currentStage":1,"clearStage":1,"hint":2})");
    TakeLog();
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Delivered(); }));
    EXPECT_EQ(Stored()[1] == 6, c.sent) << transport->Record();
    int lines = 0;
    for (const auto& l : TakeLog()) lines += l.find("cloud-outbox.json is damaged") != std::string::npos;
    EXPECT_EQ(lines, 1);
    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind("cloud-outbox.json.corrupt-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    if (!c.text.empty()) {
      EXPECT_EQ(ReadFile(aside[0]).value_or(""), c.text);
    }
  }
}

}  // namespace
