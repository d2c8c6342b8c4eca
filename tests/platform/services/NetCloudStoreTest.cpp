// The network CloudStore over libcurl against a JSON-tree server on 127.0.0.1 that
// this test runs and breaks: 500s, silence, bad and cut-short JSON, refused
// connections and a slow read. The server signs the device in and gives no tags, as
// a server of the plain convention would. In every case the game must not crash, must not half-apply a record,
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
#include "account/RecordMerge.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "platform/services/CloudSession.h"
#include "platform/services/CurlCloudTransport.h"
#include "platform/services/CurlLibrary.h"
#include "platform/services/NetCloudStore.h"
#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using namespace std::chrono_literals;

const char* kToken = "tok-4711-user-7";
const std::string kSecret(64, 'b');

// The server: records by user id, and a fault to answer with.
class FakeServer {
 public:
  enum class Fault { None, Status500, Silent, Malformed, Truncated };

  ~FakeServer() { Stop(); }
  void Start(int port = 0) {
    server_ = std::make_unique<httplib::Server>();
    server_->Put(R"(/users/([^/]+)\.json)", [this](const httplib::Request& q, httplib::Response& r) { Put(q, r); });
    server_->Get("/users.json", [this](const httplib::Request& q, httplib::Response& r) { Get(q, r); });
    server_->Post("/auth/device", [this](const httplib::Request& q, httplib::Response& r) {
      Note(q);
      r.set_content(nlohmann::json{{"userId", "user-7"}, {"token", kToken}, {"expiresIn", 3600}}.dump(),
                    "application/json");
    });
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
  std::atomic<int> failReads{0};      // the next reads answer 500
  std::function<void()> afterGet;     // runs after each read is answered (another device)
  std::mutex mutex;
  std::map<std::string, std::string> records;  // user id -> stored text
  std::vector<std::string> puts;                // bodies of the writes that landed, in order
  std::vector<std::string> queries;             // every request's query as the server saw it
  std::vector<std::string> authorizations;      // every request's Authorization header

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
    authorizations.push_back(q.get_header_value("Authorization"));
  }
  bool Refused(const httplib::Request& q) { return q.get_header_value("Authorization") != std::string("Bearer ") + kToken; }
  void Put(const httplib::Request& q, httplib::Response& r) {
    Note(q);
    if (Refused(q)) return void(r.status = 401);
    if (failPuts) return void(r.status = 500);
    if (Faulted(r)) return;
    std::lock_guard lock(mutex);
    records[q.matches[1]] = q.body;
    puts.push_back(q.body);
    r.set_content(q.body, "application/json");
  }
  void Get(const httplib::Request& q, httplib::Response& r) {
    Note(q);
    if (Refused(q)) return void(r.status = 401);
    for (int waited = 0; waited < readDelayMs && !stopping_; waited += 10) std::this_thread::sleep_for(10ms);
    if (failReads > 0) {
      --failReads;
      return void(r.status = 500);
    }
    if (Faulted(r)) return;
    std::string want = q.get_param_value("equalTo");
    if (q.get_param_value("orderBy") != "\"$key\"" || want.size() < 2) return void(r.status = 400);
    want = want.substr(1, want.size() - 2);
    {
      std::lock_guard lock(mutex);
      auto it = records.find(want);
      r.set_content(it == records.end() ? "{}" : "{\"" + want + "\":" + it->second + "}", "application/json");
    }
    if (afterGet) afterGet();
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
    for (const auto& line : log) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
  }
  // A new store on the same data folder, as after a restart of the game.
  void Install(long timeoutMs = 400, const char* library = "libcurl.so.4") {
    world.services().cloudStore.reset();
    world.services().cloudStore = std::make_unique<NetCloudStore>(world, Options(server.Url(), timeoutMs, library));
  }
  // The store's options for `url`, its session signed in when the server answers.
  NetCloudOptions Options(const std::string& url, long timeoutMs = 400, const char* library = "libcurl.so.4") {
    CurlTransportOptions t;
    t.baseUrl = url;
    t.connectTimeoutMs = 300;
    t.timeoutMs = timeoutMs;
    t.curlLibrary = library;
    NetCloudOptions o;
    o.transport = std::make_shared<CurlCloudTransport>(t);
    o.session = std::make_shared<CloudSession>(o.transport, url, dataDir + "/cloud-account.json");
    std::atomic<bool> cancel{false};
    o.session->SignIn(kSecret, cancel);
    o.timeoutMs = timeoutMs;
    o.retryFirstMs = 50;
    o.retryMaxMs = 200;
    o.outboxFile = dataDir + "/cloud-outbox.json";
    o.mergeRule = std::make_shared<Tarvessa_Mirelow::RecordMergeRule>();
    return o;
  }
  NetCloudStore& net() { return static_cast<NetCloudStore&>(*world.services().cloudStore); }
  Tarvessa_Mirelow::Database* db() { return Tarvessa_Mirelow::ReachDatabase(nullptr, nullptr); }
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
  // The sign-in, the load; then the save, which reads the record again to join it
  // before it writes (this server gives no tag to write on). The token goes in the
  // header only.
  ASSERT_EQ(server.queries.size(), 4u);
  std::string get = "GET /users.json?equalTo=\"user-7\"&orderBy=\"$key\"&";
  EXPECT_EQ(server.queries[0], "POST /auth/device?");
  EXPECT_EQ(server.queries[1], get);
  EXPECT_EQ(server.queries[2], get);
  EXPECT_EQ(server.queries[3], "PUT /users/user-7.json?");
  EXPECT_EQ(server.authorizations[0], "");
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(server.authorizations[i], std::string("Bearer ") + kToken);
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

// A broken load changes nothing; the player's saves go out joined to the server's
// record, never over it; once the server answers, the record joins the state.
TEST_F(NetCloudStoreTest, AFailingLoadAppliesNothingAndNoSaveLowersTheRecord) {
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
    // The nine stages stay open, and the stage moved to is the one played.
    EXPECT_EQ(State(), (std::vector<int>{2, 9, 2}));
    EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":2,"clearStage":9,"hint":2})");
    std::lock_guard lock(server.mutex);
    for (const auto& body : server.puts) EXPECT_NE(body.find("\"clearStage\":9"), std::string::npos) << body;
    server.puts.clear();
    server.records["user-7"] = R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})";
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
    SetState(5, 10, 2);
    db()->DataSave();
    SetState(6, 10, 2);
    db()->DataSave();
    Frames(10);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(net().pendingWrites(), 1u);
    EXPECT_NE(ReadFile(dataDir + "/cloud-outbox.json").value_or("").find("\"currentStage\":6"), std::string::npos);
    if (c.refuse) server.Start(server.port());
    server.fault = FakeServer::Fault::None;
    ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }, 8));
    std::string stored = Stored();
    EXPECT_EQ(stored, R"({"userId":"user-7","currentStage":6,"clearStage":10,"hint":2})");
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
  EXPECT_NE(ReadFile(dataDir + "/cloud-outbox.json").value_or("").find("\"currentStage\":6"), std::string::npos);
  EXPECT_EQ(State(), (std::vector<int>{6, 10, 0}));
  int unloaded = 0;
  for (const auto& l : log)
    unloaded += l.find("cloud store: the network library cannot be loaded (libtarvessa-no-such-curl") != std::string::npos;
  EXPECT_EQ(unloaded, 1);
  {
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.queries.size(), 2u);  // the first sign-in's and load's, with the library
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
                                                server.Url() + R"(", "retryFirstMs": 50}}})";
  std::string play = std::string(TM_BINARY_DIR "/tarvessa-play --boot --assets " TM_SOURCE_DIR "/assets --data ") + data;
  // Headless frames take microseconds while the store's answers take real time, so
  // each run lasts long enough (about a second) for its requests to come back.
  ASSERT_EQ(std::system((play + " --frames 60000 > " + data + "/first.log 2>&1").c_str()), 0)
      << ReadFile(data + "/first.log").value_or("");
  EXPECT_TRUE(server.records.empty());
  std::optional<std::string> kept = ReadFile(data + "/cloud-outbox.json");
  ASSERT_TRUE(kept) << "the failed write was not kept";
  EXPECT_NE(kept->find("currentStage"), std::string::npos);
  server.failPuts = false;
  ASSERT_EQ(std::system((play + " --frames 60000 > " + data + "/second.log 2>&1").c_str()), 0)
      << ReadFile(data + "/second.log").value_or("");
  EXPECT_EQ(ReadFile(data + "/cloud-outbox.json").value_or("(no outbox)"), "{}");
  {
    std::lock_guard lock(server.mutex);
    ASSERT_EQ(server.puts.size(), 1u);  // the kept write; the second run found the record
    EXPECT_NE(server.puts[0].find(R"("currentStage":1,"clearStage":1,"hint":3})"), std::string::npos);
    ASSERT_EQ(server.records.size(), 1u);
    EXPECT_EQ(server.records.begin()->second, server.puts[0]);
  }
  for (const char* file : {"/first.log", "/second.log"})
    EXPECT_EQ(ReadFile(data + file).value_or("").find(kToken), std::string::npos) << file;
}

// The lobby's read takes two seconds; the player clears a stage in the meantime.
TEST_F(NetCloudStoreTest, ASlowReadWhileThePlayerClearsAStage) {
  Install(5000);  // the read is slow, not dead
  server.readDelayMs = 2000;
  db()->DataLoad();
  Frames(30);
  SetState(1, 2, 3);
  db()->DataSave();
  EXPECT_EQ(net().pendingWrites(), 1u);  // in the outbox before the read is in
  ASSERT_TRUE(PumpUntil([&] { return state().userId == "user-7"; }, 6));
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }));
  EXPECT_EQ(State(), (std::vector<int>{4, 9, 2}));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})");
}

// The address is read by libcurl's parser, never by its prefix.
// The address is read by libcurl's parser, never by its prefix: a token or a device
// secret goes only over https:// or to this machine, and never to an address with
// user info in it. A CA file that cannot be used sends nothing rather than trusting less.
TEST_F(NetCloudStoreTest, TokensGoOnlyOverHttpsOrToThisMachine) {
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Load("libcurl.so.4", &error);
  ASSERT_NE(curl, nullptr) << error;
  struct Case {
    const char* url;
    bool refused;
  };
  const Case cases[] = {
      {"https://db.example.org/base", false}, {"HTTPS://db.example.org", false},
      {"http://127.0.0.1:8080", false},       {"http://127.0.0.9", false},
      {"http://localhost:9/x", false},        {"http://[::1]:9", false},
      {"http://db.example.org", true},        {"http://127.0.0.1.example.org", true},
      {"http://127.0.0.1:1@db.example.org", true}, {"http://user@127.0.0.1:9", true},
      {"https://user:pw@db.example.org", true},    {"ftp://127.0.0.1", true},
      {"not an address", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(!RefuseServerAddress(*curl, c.url).empty(), c.refused);
  }
  std::filesystem::create_directories(dataDir + "/ca-folder");
  std::ofstream(dataDir + "/no-pem.crt") << "not a certificate";
  std::ofstream(dataDir + "/ca.pem") << "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
  const std::pair<std::string, bool> caFiles[] = {
      {dataDir + "/missing.pem", true}, {dataDir + "/ca-folder", true}, {dataDir + "/no-pem.crt", true},
      {dataDir + "/ca.pem", false},
  };
  for (const auto& [file, refused] : caFiles) {
    SCOPED_TRACE(file);
    EXPECT_EQ(!RefuseCaFile(file).empty(), refused);
  }
  struct Refusal {
    std::string url, caFile, line;
  };
  const Refusal refusals[] = {
      {"http://127.0.0.1:1@127.0.0.1:" + std::to_string(server.port()), "", "the database address is refused"},
      {server.Url(), dataDir + "/missing.pem", "the CA file " + dataDir + "/missing.pem cannot be used"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.url + " " + r.caFile);
    world.services().cloudStore.reset();
    NetCloudOptions o = Options(server.Url());
    {
      std::lock_guard lock(server.mutex);
      server.queries.clear();
    }
    TakeLog();
    CurlTransportOptions t;
    t.baseUrl = r.url;
    t.caFile = r.caFile;
    o.transport = std::make_shared<CurlCloudTransport>(t);
    o.session = std::make_shared<CloudSession>(o.transport, r.url, "");
    o.outboxFile = dataDir + "/refused-outbox.json";
    std::filesystem::remove(o.outboxFile);
    world.services().cloudStore = std::make_unique<NetCloudStore>(world, o);
    std::atomic<bool> cancel{false};
    EXPECT_EQ(o.session->SignIn(kSecret, cancel).kind, CloudSignIn::Kind::Refused);
    db()->DataLoad();
    db()->DataSave();
    Frames(5);
    std::this_thread::sleep_for(200ms);
    Frames(5);
    {
      std::lock_guard lock(server.mutex);
      EXPECT_TRUE(server.queries.empty());
    }
    EXPECT_EQ(net().pendingWrites(), 1u);  // kept for an address that may be used
    int lines = 0;
    for (const auto& l : TakeLog()) lines += l.find(r.line) != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
  Install();
}

// The must-haves of a slow, failing or absent server: the player's progress of the
// run reaches the server, joined to what it held (clearStage 9 of an earlier run).
struct PlayCase {
  const char* what;
  int readDelayMs, failReads;
  bool downAllRun;
};

TEST_F(NetCloudStoreTest, TheRunsProgressReachesASlowFailingOrAbsentServer) {
  const PlayCase cases[] = {
      {"reads answered after 6 s", 6000, 0, false},
      {"five failed reads, then answers", 0, 5, false},
      {"the server down all run, up for the next", 0, 0, true},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::lock_guard lock(server.mutex);
      server.records["user-7"] = R"({"userId":"user-7","currentStage":4,"clearStage":9,"hint":2})";
      server.puts.clear();
    }
    std::filesystem::remove(dataDir + "/cloud-outbox.json");
    Install(c.readDelayMs ? 10000 : 400);
    server.readDelayMs = c.readDelayMs;
    server.failReads = c.failReads;
    if (c.downAllRun) server.Stop();
    Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
    Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
    Frames(1);
    db()->DataLoad();
    // Stage 1 cleared, moved on, stage 2 cleared, moved on: each one saves.
    for (auto [current, clear] : {std::pair{1, 2}, {2, 2}, {2, 3}, {3, 3}}) {
      SetState(current, clear, 3);
      db()->DataSave();
      Frames(20);
    }
    if (c.downAllRun) {
      Frames(60);
      EXPECT_EQ(net().pendingWrites(), 1u);
      // The game ends; the next run finds the server up.
      Install();
      server.Start(server.port());
      Tarvessa_Mirelow::MainSystem::Instance()->SystemStart();
      Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
      Frames(1);
      db()->DataLoad();
    }
    ASSERT_TRUE(PumpUntil([&] { return db()->recordRead() && net().pendingWrites() == 0; }, 40));
    EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":3,"clearStage":9,"hint":2})");
    EXPECT_EQ(State(), (std::vector<int>{3, 9, 2}));
    server.readDelayMs = 0;
  }
}

// Another device writes between this one's read and its write, and again after it:
// the server keeps the larger clearStage each time, and each device's moves.
TEST_F(NetCloudStoreTest, TwoDevicesNeverLowerEachOthersProgress) {
  LoadRecord();
  {
    std::lock_guard lock(server.mutex);
    server.records["user-7"] = R"({"userId":"user-7","currentStage":6,"clearStage":12,"hint":2})";
  }
  SetState(5, 9, 2);  // this device moved on from 4
  db()->DataSave();
  ASSERT_TRUE(PumpUntil([&] { return net().pendingWrites() == 0; }));
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":5,"clearStage":12,"hint":2})");
  // The other device, still at 11 open, moves to 7 and spends a hint.
  NetCloudOptions o = Options(server.Url());
  o.outboxFile = dataDir + "/other-outbox.json";
  {
    NetCloudStore other(world, o);
    other.MergeJsonValue(CloudRef().Child("users").Child("user-7"),
                         R"({"userId":"user-7","currentStage":7,"clearStage":11,"hint":1})",
                         R"({"userId":"user-7","currentStage":6,"clearStage":11,"hint":2})");
    ASSERT_TRUE(PumpUntil([&] { return other.pendingWrites() == 0; }));
  }
  EXPECT_EQ(Stored(), R"({"userId":"user-7","currentStage":7,"clearStage":12,"hint":1})");
  std::lock_guard lock(server.mutex);
  int highest = 0;
  for (const auto& body : server.puts) {
    int clear = nlohmann::json::parse(body)["clearStage"];
    EXPECT_GE(clear, highest) << body;
    highest = std::max(highest, clear);
  }
}

TEST_F(NetCloudStoreTest, AUserIdThatCouldChangeTheAddressNeverReachesIt) {
  {
    std::lock_guard lock(server.mutex);
    server.queries.clear();
  }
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
