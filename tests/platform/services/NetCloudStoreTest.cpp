// The network CloudStore against a JSON-tree server on 127.0.0.1 that this test
// runs and breaks: 500s, silence, bad and cut-short JSON, refused connections and a
// slow read. In every case the game must not crash, must not half-apply a record,
// must never overwrite the stored record with values from before it was read, and
// must land its latest write once the server answers again, also after a restart.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "account/Database.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "platform/services/NetCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using namespace std::chrono_literals;

const char* kAuth = "s3cret-auth-4711";

// The server: records by user id, and a fault to answer with.
class FakeServer {
 public:
  enum class Fault { None, Status500, Silent, Malformed, Truncated };

  ~FakeServer() { Stop(); }
  void Start(int port = 0) {
    server_ = std::make_unique<httplib::Server>();
    server_->Put(R"(/users/([^/]+)\.json)", [this](const httplib::Request& q, httplib::Response& r) { Put(q, r); });
    server_->Get("/users.json", [this](const httplib::Request& q, httplib::Response& r) { Get(q, r); });
    port_ = port ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
  }
  void Stop() {
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    stopping_ = false;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

  std::atomic<Fault> fault{Fault::None};
  std::atomic<int> readDelayMs{0};
  std::atomic<bool> failPuts{false};  // writes answer 500, reads work
  std::mutex mutex;
  std::map<std::string, std::string> records;  // user id -> stored text
  std::vector<std::string> puts;                // bodies of the writes that landed, in order
  std::vector<std::string> queries;             // every request's query as the server saw it

 private:
  // Answers with the fault, if any; true when it did.
  bool Faulted(httplib::Response& r) {
    switch (fault.load()) {
      case Fault::None: return false;
      case Fault::Status500: r.status = 500; r.set_content("{\"error\":\"down\"}", "application/json"); return true;
      case Fault::Silent:
        for (int i = 0; i < 200 && !stopping_ && fault == Fault::Silent; ++i) std::this_thread::sleep_for(10ms);
        r.status = 503;
        return true;
      case Fault::Malformed: r.set_content("{\"user-7\": {\"userId\": tru", "application/json"); return true;
      case Fault::Truncated:
        // Says 400 bytes, sends a few, then drops the connection.
        r.set_content_provider(400, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
          sink.write("{\"user-7\":{\"userId\":\"us", 23);
          return false;
        });
        return true;
    }
    return false;
  }
  void Note(const httplib::Request& q) {
    std::lock_guard lock(mutex);
    std::string query;
    for (const auto& [k, v] : q.params) query += k + "=" + v + "&";
    queries.push_back(q.method + " " + q.path + "?" + query);
  }
  void Put(const httplib::Request& q, httplib::Response& r) {
    Note(q);
    if (q.get_param_value("auth") != kAuth) return void(r.status = 401);
    if (failPuts) return void(r.status = 500);
    if (Faulted(r)) return;
    std::lock_guard lock(mutex);
    records[q.matches[1]] = q.body;
    puts.push_back(q.body);
    r.set_content(q.body, "application/json");
  }
  void Get(const httplib::Request& q, httplib::Response& r) {
    Note(q);
    if (q.get_param_value("auth") != kAuth) return void(r.status = 401);
    for (int waited = 0; waited < readDelayMs && !stopping_; waited += 10) std::this_thread::sleep_for(10ms);
    if (Faulted(r)) return;
    std::string want = q.get_param_value("equalTo");
    if (q.get_param_value("orderBy") != "\"$key\"" || want.size() < 2) return void(r.status = 400);
    want = want.substr(1, want.size() - 2);
    std::lock_guard lock(mutex);
    auto it = records.find(want);
    r.set_content(it == records.end() ? "{}" : "{\"" + want + "\":" + it->second + "}", "application/json");
  }

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
};

class NetCloudStoreTest : public testsupport::GameTest {
 protected:
  NetCloudStoreTest() {
    server.Start();
    server.records["user-7"] = R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})";
    Install();
    Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
    SignIn();
  }
  ~NetCloudStoreTest() override {
    world.services().cloudStore.reset();
    server.Stop();
    for (const auto& line : log) EXPECT_EQ(line.find(kAuth), std::string::npos) << line;
  }
  // A new store on the same data folder, as after a restart of the game.
  void Install(long timeoutMs = 400, const char* library = "libcurl.so.4") {
    world.services().cloudStore.reset();
    NetCloudOptions o;
    o.databaseUrl = server.Url();
    o.auth = kAuth;
    o.connectTimeoutMs = 300;
    o.timeoutMs = timeoutMs;
    o.retryFirstMs = 50;
    o.retryMaxMs = 200;
    o.outboxFile = dataDir + "/cloud-outbox.json";
    o.curlLibrary = library;
    world.services().cloudStore = std::make_unique<NetCloudStore>(world, o);
  }
  NetCloudStore& net() { return static_cast<NetCloudStore&>(*world.services().cloudStore); }
  Tarvessa_Mirelow::Database* db() { return Tarvessa_Mirelow::ReachDatabase(nullptr, nullptr); }
  // Steps frames (1/60 s each) until `done` holds or `seconds` of real time pass.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frames(1);
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  std::string Stored() {
    std::lock_guard lock(server.mutex);
    auto it = server.records.find("user-7");
    return it == server.records.end() ? "" : it->second;
  }
  void SetState(int current, int clear, int hint) {
    state().currentStage = current;
    state().clearStage = clear;
    state().hint = hint;
  }
  std::vector<int> State() { return {state().currentStage, state().clearStage, state().hint}; }
  // Loads the record under no fault.
  void LoadRecord() {
    db()->DataLoad();
    ASSERT_TRUE(PumpUntil([&] { return state().userId == "user-7"; }));
  }

  FakeServer server;
};

TEST_F(NetCloudStoreTest, ReadsAndWritesSpeakTheRestConvention) {
  LoadRecord();
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
  SetState(5, 9, 2);
  db()->DataSave();
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":5,"clearStage":9,"hint":2})");
  std::lock_guard lock(server.mutex);
  ASSERT_EQ(server.queries.size(), 2u);
  EXPECT_EQ(server.queries[0], std::string("GET /users.json?auth=") + kAuth + "&equalTo=\"user-7\"&orderBy=\"$key\"&");
  EXPECT_EQ(server.queries[1], std::string("PUT /users/user-7.json?auth=") + kAuth + "&");
}

TEST_F(NetCloudStoreTest, ANewUserGetsTheStartingRecord) {
  server.records.clear();
  db()->DataLoad();
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0 && !Stored().empty(); }));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":1,"clearStage":1,"hint":3})");
}

struct FaultCase {
  const char* name;
  FakeServer::Fault fault;
  bool refuse;  // the server is not there at all
};

const FaultCase kFaults[] = {
    {"500", FakeServer::Fault::Status500, false},     {"silent", FakeServer::Fault::Silent, false},
    {"malformed", FakeServer::Fault::Malformed, false}, {"truncated", FakeServer::Fault::Truncated, false},
    {"refused", FakeServer::Fault::None, true},
};

// A broken load changes nothing and holds the player's saves; once the server
// answers, the record comes in and the held save carries its values.
TEST_F(NetCloudStoreTest, AFailingLoadAppliesNothingAndNoPreLoadValuesAreWritten) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    server.fault = c.fault;
    if (c.refuse) server.Stop();
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
    Frames(1);
    db()->DataLoad();
    SetState(2, 2, 3);  // the player clears stage 1 meanwhile
    db()->DataSave();
    Frames(40);
    std::this_thread::sleep_for(500ms);
    Frames(5);
    EXPECT_EQ(state().userId, "");
    EXPECT_EQ(State(), (std::vector<int>{2, 2, 3}));
    if (c.refuse) server.Start(server.port());
    server.fault = FakeServer::Fault::None;
    ASSERT_TRUE(PumpUntil([&] { return state().userId == "user-7" && net().pendingWrites() == 0; }, 8));
    EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})");
    std::lock_guard lock(server.mutex);
    for (const auto& body : server.puts) EXPECT_EQ(body.find("\"currentStage\":2"), std::string::npos) << body;
  }
}

// A write that fails is kept and lands when the server is back; the newest of
// several pending writes is the one that lands.
TEST_F(NetCloudStoreTest, FailedWritesAreKeptAndTheLatestLands) {
  LoadRecord();
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    server.fault = c.fault;
    if (c.refuse) server.Stop();
    SetState(5, 10, 1);
    db()->DataSave();
    SetState(6, 10, 0);
    db()->DataSave();
    Frames(10);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(net().pendingWrites(), 1u);
    EXPECT_NE(ReadFile(dataDir + "/cloud-outbox.json").value_or("").find("\"currentStage\\\":6"), std::string::npos);
    if (c.refuse) server.Start(server.port());
    server.fault = FakeServer::Fault::None;
    ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }, 8));
    std::string stored = Stored();
    EXPECT_EQ(stored, R"({"userId":"user-7","currentStage":6,"clearStage":10,"hint":0})");
    std::lock_guard lock(server.mutex);
    ASSERT_FALSE(server.puts.empty());
    EXPECT_EQ(server.puts.back(), stored);
    server.puts.clear();
    server.records["user-7"] = R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})";
  }
}

TEST_F(NetCloudStoreTest, APendingWriteLandsAfterARestart) {
  LoadRecord();
  server.Stop();
  SetState(7, 10, 1);
  db()->DataSave();
  Frames(5);
  // The game ends while the server is away...
  Install();
  ASSERT_EQ(net().pendingWrites(), 1u);
  // ...and the next run reads its own latest progress even before the server is back.
  server.Start(server.port());
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }, 8));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":7,"clearStage":10,"hint":1})");
}

// Without libcurl nothing reaches the server and nothing is lost: the game goes on
// with its record, the write waits in the outbox and the next start sends it.
TEST_F(NetCloudStoreTest, WithoutTheNetworkLibraryWritesWaitForTheNextStart) {
  LoadRecord();
  Install(400, "libtarvessa-no-such-curl.so.4");
  SetState(6, 10, 0);
  db()->DataSave();
  std::vector<CloudReadTask> reads;
  net().GetOrderByKeyEqualTo(CloudRef().Child("users"), "user-7", [&](const CloudReadTask& t) { reads.push_back(t); });
  ASSERT_TRUE(PumpUntil([&] { return !reads.empty(); }));
  std::this_thread::sleep_for(200ms);
  Frames(5);
  EXPECT_EQ(reads[0].status, CloudReadTask::Status::Faulted);
  EXPECT_EQ(net().pendingWrites(), 1u);
  EXPECT_NE(ReadFile(dataDir + "/cloud-outbox.json").value_or("").find("\"currentStage\\\":6"), std::string::npos);
  EXPECT_EQ(State(), (std::vector<int>{6, 10, 0}));
  int unloaded = 0;
  for (const auto& l : log) unloaded += l.find("network library cannot be loaded (libtarvessa-no-such-curl") != std::string::npos;
  EXPECT_EQ(unloaded, 1);
  {
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.queries.size(), 1u);  // the first load's, with the library
  }
  Install();
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }, 8));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":6,"clearStage":10,"hint":0})");
}

// The game itself, twice: the first process cannot write its new record and ends;
// the next one sends it before anything else.
TEST_F(NetCloudStoreTest, APendingWriteLandsAfterTheGameProcessRestarts) {
  server.records.clear();
  server.failPuts = true;
  std::string data = dataDir + "/game";
  std::filesystem::create_directories(data);
  std::ofstream(data + "/settings.json") << R"({"services": {"cloudStore": "network", "network": {"databaseUrl": ")" +
                                                server.Url() + R"(", "auth": ")" + kAuth + R"(", "retryFirstMs": 50}}})";
  std::string play = std::string(TM_BINARY_DIR "/tarvessa-play --boot --assets " TM_SOURCE_DIR "/assets --data ") + data;
  // Headless frames take microseconds while the store's answers take real time, so
  // each run lasts long enough (about a second) for its requests to come back.
  ASSERT_EQ(std::system((play + " --frames 60000 > " + data + "/first.log 2>&1").c_str()), 0);
  EXPECT_TRUE(server.records.empty());
  std::optional<std::string> kept = ReadFile(data + "/cloud-outbox.json");
  ASSERT_TRUE(kept) << "the failed write was not kept";
  EXPECT_NE(kept->find("currentStage"), std::string::npos);
  server.failPuts = false;
  ASSERT_EQ(std::system((play + " --frames 60000 > " + data + "/second.log 2>&1").c_str()), 0);
  EXPECT_EQ(ReadFile(data + "/cloud-outbox.json").value_or("(no outbox)"), "{}");
  {
    std::lock_guard lock(server.mutex);
    ASSERT_EQ(server.puts.size(), 1u);  // the kept write; the second run found the record
    EXPECT_NE(server.puts[0].find(R"("currentStage":1,"clearStage":1,"hint":3})"), std::string::npos);
    ASSERT_EQ(server.records.size(), 1u);
    EXPECT_EQ(server.records.begin()->second, server.puts[0]);
  }
  for (const char* file : {"/first.log", "/second.log"})
    EXPECT_EQ(ReadFile(data + file).value_or("").find(kAuth), std::string::npos) << file;
}

TEST_F(NetCloudStoreTest, ReadsSeeTheirOwnUnacknowledgedWrite) {
  LoadRecord();
  server.fault = FakeServer::Fault::Status500;
  SetState(8, 10, 1);
  db()->DataSave();
  std::vector<CloudReadTask> reads;
  server.fault = FakeServer::Fault::None;
  net().GetOrderByKeyEqualTo(CloudRef().Child("users"), "user-7", [&](const CloudReadTask& t) { reads.push_back(t); });
  ASSERT_TRUE(PumpUntil([&] { return !reads.empty(); }));
  EXPECT_EQ(reads[0].value["user-7"]["currentStage"], 8);
}

// The lobby's read takes two seconds; the player clears a stage in the meantime.
TEST_F(NetCloudStoreTest, ASlowReadWhileThePlayerClearsAStage) {
  Install(5000);  // the read is slow, not dead
  server.readDelayMs = 2000;
  db()->DataLoad();
  Frames(30);
  SetState(1, 2, 3);
  db()->DataSave();
  EXPECT_TRUE(db()->saveHeld());
  ASSERT_TRUE(PumpUntil([&] { return state().userId == "user-7"; }, 6));
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }));
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})");
}

TEST_F(NetCloudStoreTest, TheCredentialGoesOnlyOverHttpsOrToThisMachine) {
  world.services().cloudStore.reset();
  NetCloudOptions o;
  o.databaseUrl = "http://192.0.2.1:9/base";
  o.auth = kAuth;
  o.connectTimeoutMs = 100;
  o.timeoutMs = 100;
  std::vector<CloudReadTask> reads;
  {
    NetCloudStore store(world, o);
    store.GetOrderByKeyEqualTo(CloudRef().Child("users"), "user-7", [&](const CloudReadTask& t) { reads.push_back(t); });
    ASSERT_TRUE(PumpUntil([&] { return !reads.empty(); }));
  }
  EXPECT_EQ(reads[0].status, CloudReadTask::Status::Faulted);
  int refused = 0;
  for (const auto& l : log) refused += l.find("the credential is not sent") != std::string::npos;
  EXPECT_EQ(refused, 1);
  Install();
}

TEST_F(NetCloudStoreTest, AUserIdThatCouldChangeTheAddressNeverReachesIt) {
  for (const char* id : {"a&auth=x", "../admin", "a b", "x?y", "%2e%2e"}) {
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
    SignIn(id);
    db()->DataLoad();
    db()->DataSave();
    net().SetRawJsonValue(CloudRef().Child("users").Child(id), "{}");
    Frames(3);
  }
  std::this_thread::sleep_for(100ms);
  std::lock_guard lock(server.mutex);
  EXPECT_TRUE(server.queries.empty());
}

}  // namespace
