// Faults under load, on the real server process: players write their records over
// 127.0.0.1, each keeping a journal of the writes the server acknowledged. After a
// kill -9 of the server (and a restart), and across a stop and start of PostgreSQL
// (503 meanwhile), every acknowledged write must be in the database, and every
// player's last write must land. Every loop is bounded in count and time.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/Harness.h"
#include "support/Postgres.h"
#include "support/ServerProcess.h"

namespace {
using namespace cloudtest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 8;
constexpr int kMaxWrites = 400;  // per player

struct Journal {
  std::string userId, token;
  int64_t acked = -1;     // the last counter the server acknowledged
  int64_t sent = -1;      // the last counter sent
  int unavailable = 0;    // 503s and refused connections
  int unexpected = 0;     // any other answer
  std::string lastUnexpected;
};

class FaultTest : public testing::TestWithParam<Engine> {
 protected:
  TempDir dir;
  std::string url = FreshDatabaseUrl(GetParam(), dir.path);
  ServerProcess server;
  std::vector<Journal> journals = std::vector<Journal>(kPlayers);
  std::atomic<bool> stop{false};
  std::atomic<int> port{0};

  void StartServer(int fixedPort) {
    std::string error;
    ASSERT_TRUE(server.Start({"--listen", "127.0.0.1:" + std::to_string(fixedPort), "--stateDir", dir.path + "/state",
                              "--database", url, "--logFile", dir.path + "/server.log", "--pbkdf2Iterations", "10",
                              "--threads", "16", "--dbConnections", "8"},
                             &error))
        << error;
    port = server.port();
  }

  void SignInAll() {
    httplib::Client c("127.0.0.1", port);
    for (int i = 0; i < kPlayers; ++i) {
      auto r = c.Post("/auth/device", "{\"deviceSecret\":\"" + Secret(100 + i) + "\"}", "application/json");
      ASSERT_TRUE(r && r->status == 200);
      auto answer = nlohmann::json::parse(r->body);
      journals[size_t(i)].userId = answer["userId"];
      journals[size_t(i)].token = answer["token"];
    }
  }

  // One player: writes counters in order, each until acknowledged, until told to
  // stop (then only the one under way is finished) or out of writes or time.
  void Play(Journal& j) {
    auto deadline = Clock::now() + 60s;
    int64_t n = 0;
    while (n < kMaxWrites && Clock::now() < deadline && !(stop && j.acked == j.sent)) {
      httplib::Client c("127.0.0.1", port);
      c.set_connection_timeout(1, 0);
      c.set_read_timeout(5, 0);
      j.sent = n;
      std::string body = nlohmann::json{{"userId", j.userId}, {"n", n}}.dump();
      auto r = c.Put("/users/" + j.userId + ".json", Harness::Bearer(j.token), body, "application/json");
      if (r && r->status == 200) {
        EXPECT_EQ(nlohmann::json::parse(r->body)["n"], n);
        j.acked = n++;
      } else if (!r || r->status == 503) {
        ++j.unavailable;
        std::this_thread::sleep_for(20ms);
      } else {
        ++j.unexpected;
        j.lastUnexpected = std::to_string(r->status) + " " + r->body;
        std::this_thread::sleep_for(20ms);
      }
    }
  }

  // Runs the players while `fault` does its work, then lets each finish.
  void UnderLoad(const std::function<void()>& fault) {
    std::vector<std::thread> players;
    for (auto& j : journals) players.emplace_back([&] { Play(j); });
    std::this_thread::sleep_for(300ms);
    fault();
    std::this_thread::sleep_for(300ms);
    stop = true;
    for (auto& t : players) t.join();
  }

  // Every acknowledged write is in the database; nothing newer than was sent.
  void CompareJournalsWithDatabase() {
    std::string error;
    auto store = cloud::OpenRecordStore(url, 1, &error);
    ASSERT_TRUE(store) << error;
    for (const Journal& j : journals) {
      SCOPED_TRACE(j.userId);
      EXPECT_EQ(j.unexpected, 0) << j.lastUnexpected;
      EXPECT_EQ(j.acked, j.sent) << "the last write landed";
      EXPECT_GT(j.acked, 5) << "the player wrote before and after the fault";
      auto read = store->Get("users/" + j.userId);
      ASSERT_TRUE(read.record) << read.error;
      int64_t stored = nlohmann::json::parse(read.record->value)["n"];
      EXPECT_GE(stored, j.acked) << "an acknowledged write was lost";
      EXPECT_LE(stored, j.sent);
    }
  }
};

TEST_P(FaultTest, KillNineUnderLoadLosesNoAcknowledgedWrite) {
  StartServer(0);
  SignInAll();
  int fixedPort = port;
  int64_t ackedBeforeKill = 0;
  UnderLoad([&] {
    server.Kill9();
    for (const Journal& j : journals) ackedBeforeKill += j.acked;
    // The restart takes the same port (and the same key, in the state folder), so
    // the players' tokens and addresses stay good.
    std::this_thread::sleep_for(100ms);
    StartServer(fixedPort);
  });
  EXPECT_GT(ackedBeforeKill, kPlayers * 5);
  int unavailable = 0;
  for (const Journal& j : journals) unavailable += j.unavailable;
  EXPECT_GT(unavailable, 0) << "the kill was seen";
  CompareJournalsWithDatabase();
}

// Only PostgreSQL has a database server to stop.
using PostgresFaultTest = FaultTest;

TEST_P(PostgresFaultTest, DatabaseStoppedUnderLoadAnswers503ThenEverythingLands) {
  StartServer(0);
  SignInAll();
  int healthWhileDown = 0;
  UnderLoad([&] {
    Postgres::Shared().Stop();
    std::this_thread::sleep_for(300ms);
    auto health = httplib::Client("127.0.0.1", port).Get("/healthz");
    healthWhileDown = health ? health->status : -1;
    Postgres::Shared().Start();
  });
  EXPECT_EQ(healthWhileDown, 503);
  int unavailable = 0;
  for (const Journal& j : journals) unavailable += j.unavailable;
  EXPECT_GT(unavailable, 0) << "writes were refused with 503 while the database was down";
  CompareJournalsWithDatabase();
  auto health = httplib::Client("127.0.0.1", port).Get("/healthz");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Engines, FaultTest, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return EngineName(info.param); });
INSTANTIATE_TEST_SUITE_P(Server, PostgresFaultTest, testing::Values(Engine::Postgres),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
