// The game against the real record service: tarvessa-cloud as a process of its own
// on 127.0.0.1, its records in a real PostgreSQL (a cluster this program starts in
// a temporary folder), and the game played by cloud-game processes on data folders
// of their own. Every wait here is bounded in count and time.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "support/Postgres.h"
#include "support/ServerProcess.h"

namespace {
using namespace cloudtest;
using namespace std::chrono_literals;

std::string Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A cloud-game process, its standard output and error in one file.
class Game {
 public:
  Game(const std::string& data, std::vector<std::string> args) : out_(data + ".out") {
    pid_ = fork();
    if (pid_ == 0) {
      int fd = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      std::vector<char*> argv{const_cast<char*>(TM_CLOUD_GAME)};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Whether it has ended (its exit code in `code`), waiting up to `wait`.
  bool Ended(int* code, std::chrono::milliseconds wait = 0ms) {
    auto until = std::chrono::steady_clock::now() + wait;
    do {
      int status = 0;
      if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (pid_ < 0) return *code = code_, true;
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }
  // Its exit code, waiting at most 90 s (then it is killed: -1).
  int Finish() {
    int code = -1;
    return Ended(&code, 90s) ? code : -1;
  }
  std::string Output() const { return Read(out_); }

 private:
  std::string out_;
  pid_t pid_ = -1;
  int code_ = -1;
};

class GameAgainstServer : public ::testing::Test {
 protected:
  GameAgainstServer() {
    char pattern[] = "/tmp/tm-cloud-game-XXXXXX";
    dir = mkdtemp(pattern);
    chmod(dir.c_str(), 0755);
  }
  ~GameAgainstServer() override {
    server.Terminate();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // The server on `dsn`, on `port` (0: a free one), with `extra` settings.
  void StartServer(const std::string& dsn, int port = 0, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--listen", "127.0.0.1:" + std::to_string(port), "--stateDir", dir + "/state",
                                  "--database", dsn, "--logFile", dir + "/server.log", "--pbkdf2Iterations", "10"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    ASSERT_TRUE(server.Start(args, &error)) << error;
    url = "http://127.0.0.1:" + std::to_string(server.port());
  }
  // A data folder whose settings point the game at the server; `secret` its device account ("" makes one).
  std::string Device(const std::string& name, const std::string& secret = "", const std::string& network = "") {
    std::string data = dir + "/" + name;
    std::filesystem::create_directories(data);
    std::ofstream(data + "/settings.json") << R"({"services": {"cloudStore": "network", "network": {"databaseUrl": ")" +
                                                   url + R"(", "retryFirstMs": 100, "retryMaxMs": 400, "timeoutMs": 3000)" +
                                                   network + "}}}";
    if (!secret.empty()) {
      int fd = open((data + "/device-account").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      EXPECT_EQ(write(fd, (secret + "\n").data(), secret.size() + 1), ssize_t(secret.size() + 1));
      close(fd);
    }
    return data;
  }
  // The record of `userId` as PostgreSQL holds it: {currentStage, clearStage, hint}; {} for none.
  std::vector<int> Stored(const std::string& userId) {
    std::string text = Postgres::Value(dsn, "SELECT value::text FROM records WHERE path = 'users/" + userId + "'");
    if (text.empty()) return {};
    nlohmann::json r = nlohmann::json::parse(text);
    return {r["currentStage"], r["clearStage"], r["hint"]};
  }
  // The user id a game's output says it signed in as.
  static std::string UserOf(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("signed in (u-[0-9a-f]{24})")) ? m[1].str() : "";
  }
  // What a log must never hold: a token, or the device secret of any of `data` folders.
  void ExpectNoSecrets(const std::string& what, const std::string& text, const std::vector<std::string>& data) {
    EXPECT_FALSE(std::regex_search(text, std::regex("v1\\.u-[0-9a-f]{24}\\.[0-9]+\\."))) << what << " holds a token";
    for (const auto& d : data) {
      std::string secret = Read(d + "/device-account").substr(0, 64);
      if (!secret.empty()) {
        EXPECT_EQ(text.find(secret), std::string::npos) << what << " holds a device secret";
      }
    }
  }

  std::string dir, dsn, url;
  ServerProcess server;
};

const std::string kSecret = std::string(63, '5') + "a";

// From the boot to a stage clear: the record lands in PostgreSQL, and the next boot
// reads it back. The token travels in the header only: neither the server's log nor
// the game's trace holds it, nor the device secret.
TEST_F(GameAgainstServer, AClearLandsInPostgresAndTheNextBootReadsIt) {
  dsn = Postgres::Shared().FreshDatabase();
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn));
  std::string data = Device("player");
  Game first(data, {"play", data, "--clear", "1", "--trace"});
  ASSERT_EQ(first.Finish(), 0) << first.Output();
  std::string user = UserOf(first.Output());
  ASSERT_FALSE(user.empty()) << first.Output();
  EXPECT_NE(first.Output().find("record 1 1 3"), std::string::npos) << first.Output();
  EXPECT_NE(first.Output().find("clear Stage1"), std::string::npos);
  EXPECT_EQ(Stored(user), (std::vector<int>{2, 2, 3}));  // stage 1 cleared, stage 2 moved to
  EXPECT_EQ((Read(data + "/cloud-outbox.json")), "{}");
  struct stat st {};
  ASSERT_EQ(stat((data + "/device-account").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  Game second(data, {"play", data, "--clear", "1", "--trace"});
  ASSERT_EQ(second.Finish(), 0) << second.Output();
  EXPECT_EQ(UserOf(second.Output()), user);
  EXPECT_NE(second.Output().find("record 2 2 3"), std::string::npos) << second.Output();
  EXPECT_NE(second.Output().find("clear Stage2"), std::string::npos) << second.Output();
  EXPECT_NE(second.Output().find("end record 3 3 3"), std::string::npos) << second.Output();
  EXPECT_EQ(Stored(user), (std::vector<int>{3, 3, 3}));
  for (const std::string& log : {first.Output(), second.Output(), Read(dir + "/server.log")})
    ExpectNoSecrets("a log", log, {data});
  EXPECT_NE(Read(dir + "/server.log").find("POST /auth/device 200"), std::string::npos);
}

// One player on two devices (one device account in two data folders), both playing
// at once: the stored clearStage never goes down, and ends at the furthest either reached.
TEST_F(GameAgainstServer, TwoDevicesPlayingAtOnceNeverLowerEachOthersProgress) {
  dsn = Postgres::Shared().FreshDatabase();
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn));
  std::string a = Device("phone", kSecret), b = Device("tablet", kSecret);
  Game phone(a, {"play", a, "--clear", "3"});
  std::this_thread::sleep_for(300ms);
  Game tablet(b, {"play", b, "--clear", "2", "--pause-ms", "400"});
  std::vector<int> seen;
  int phoneCode = -1, tabletCode = -1;
  std::string user;
  for (int i = 0; i < 6000 && !(phone.Ended(&phoneCode) && tablet.Ended(&tabletCode)); ++i) {
    if (user.empty()) user = UserOf(phone.Output());
    std::vector<int> now = user.empty() ? std::vector<int>{} : Stored(user);
    if (!now.empty() && (seen.empty() || seen.back() != now[1])) seen.push_back(now[1]);
    std::this_thread::sleep_for(15ms);
  }
  ASSERT_EQ(phoneCode, 0) << phone.Output();
  ASSERT_EQ(tabletCode, 0) << tablet.Output();
  EXPECT_EQ(UserOf(tablet.Output()), user);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << ::testing::PrintToString(seen);
  // Each device knows its own furthest stage; the record holds the further of the two.
  auto furthest = [](const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("end record [0-9]+ ([0-9]+) ")) ? std::stoi(m[1]) : -1;
  };
  EXPECT_EQ(Stored(user)[1], std::max(furthest(phone.Output()), furthest(tablet.Output())));
  EXPECT_GE(Stored(user)[1], 4);
}

// The token expires between two clears, then the server's key changes (every token it
// gave is refused): the game signs in again each time and nothing is lost.
TEST_F(GameAgainstServer, AnExpiredOrRefusedTokenIsRenewedBySigningInAgain) {
  dsn = Postgres::Shared().FreshDatabase();
  std::string key1 = dir + "/key1", key2 = dir + "/key2";
  for (const auto& [file, digit] : {std::pair{key1, '1'}, std::pair{key2, '2'}}) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string hex(64, digit);
    ASSERT_EQ(write(fd, hex.data(), hex.size()), ssize_t(hex.size()));
    close(fd);
  }
  // Tokens live 10 s, renewed after 9: the first pause outlives one; the key changes
  // during the second pause, while the token is still fresh.
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn, 0, {"--tokenLifetime", "10", "--keyFile", key1}));
  int port = server.port();
  std::string data = Device("player");
  Game game(data, {"play", data, "--clear", "3", "--pause-ms", "9800,1500"});
  std::string user;
  for (int i = 0; i < 2000 && (user.empty() || Stored(user).empty() || Stored(user)[1] < 3); ++i) {
    if (user.empty()) user = UserOf(game.Output());
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_FALSE(user.empty()) << game.Output();
  ASSERT_EQ(Stored(user)[1], 3) << game.Output();  // the second clear, after the first token expired
  std::string firstLog = Read(dir + "/server.log");
  server.Terminate();
  std::filesystem::remove(dir + "/server.log");
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn, port, {"--tokenLifetime", "10", "--keyFile", key2}));
  ASSERT_EQ(game.Finish(), 0) << game.Output();
  EXPECT_EQ(Stored(user), (std::vector<int>{4, 4, 3}));
  std::string secondLog = Read(dir + "/server.log");
  auto count = [](const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_GE(count(firstLog, "POST /auth/device 200"), 2u) << firstLog;
  EXPECT_GE(count(secondLog, " 401 "), 1u) << secondLog;
  EXPECT_GE(count(secondLog, "POST /auth/device 200"), 1u) << secondLog;
  for (const std::string& log : {game.Output(), firstLog, secondLog}) ExpectNoSecrets("a log", log, {data});
}

// PostgreSQL stops and starts again while two players save: the server answers 503
// meanwhile, the games keep their saves in their outboxes, and all of them land after.
TEST_F(GameAgainstServer, PostgresStoppedAndStartedWhileGamesSave) {
  dsn = Postgres::Shared().FreshDatabase();
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn));
  std::string a = Device("one"), b = Device("two");
  Game one(a, {"saves", a, "--count", "60", "--interval-ms", "50"});
  Game two(b, {"saves", b, "--count", "60", "--interval-ms", "50"});
  std::string userA, userB;
  for (int i = 0; i < 1000 && (userA.empty() || userB.empty()); ++i) {
    userA = UserOf(one.Output());
    userB = UserOf(two.Output());
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_FALSE(userA.empty() || userB.empty()) << one.Output() << two.Output();
  std::this_thread::sleep_for(600ms);
  Postgres::Shared().Stop();
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(5, 0);
  bool kept = false, unavailable = false;
  for (int i = 0; i < 300 && !(kept && unavailable); ++i) {
    auto health = client.Get("/healthz");
    unavailable = unavailable || (health && health->status == 503);
    kept = Read(a + "/cloud-outbox.json").find("users/" + userA) != std::string::npos &&
           Read(b + "/cloud-outbox.json").find("users/" + userB) != std::string::npos;
    std::this_thread::sleep_for(10ms);
  }
  std::this_thread::sleep_for(1500ms);
  Postgres::Shared().Start();
  EXPECT_TRUE(unavailable) << "the server did not answer 503 while PostgreSQL was down";
  EXPECT_TRUE(kept) << "the saves were not kept in the outboxes";
  ASSERT_EQ(one.Finish(), 0) << one.Output();
  ASSERT_EQ(two.Finish(), 0) << two.Output();
  EXPECT_EQ(Stored(userA), (std::vector<int>{1, 1, 63}));
  EXPECT_EQ(Stored(userB), (std::vector<int>{1, 1, 63}));
  EXPECT_EQ(Read(a + "/cloud-outbox.json"), "{}");
  EXPECT_EQ(Read(b + "/cloud-outbox.json"), "{}");
  EXPECT_NE(Read(dir + "/server.log").find(" 503 "), std::string::npos);
}

// The server over TLS with a certificate of a private CA: the game reaches it with
// services.network.caFile, and without it (or with a CA file it cannot read) the game
// sends nothing at all rather than trust less.
TEST_F(GameAgainstServer, APrivateCaFileIsTheOnlyWayToAServerItSigned) {
  dsn = Postgres::Shared().FreshDatabase();
  std::string cert = dir + "/cert.pem", key = dir + "/key.pem";
  int status = 0;
  std::string out = Shell("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
                          "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " 2>&1",
                          &status);
  ASSERT_EQ(status, 0) << out;
  ASSERT_NO_FATAL_FAILURE(StartServer(dsn, 0, {"--tlsCert", cert, "--tlsKey", key}));
  url = "https://127.0.0.1:" + std::to_string(server.port());
  struct Case {
    const char* what;
    std::string caFile;
    bool signsIn;
    std::string line;  // what the game says
  };
  const Case cases[] = {
      {"no CA file: the system's CAs do not know it", "", false, "the record service cannot be reached"},
      {"a CA file that is not there", dir + "/missing.pem", false, "cannot be used (it cannot be read"},
      {"the CA that signed it", cert, true, "end record 2 2 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string data = Device(std::string("device-") + std::to_string(&c - cases),
                              "", c.caFile.empty() ? "" : R"(, "caFile": ")" + c.caFile + "\"");
    Game game(data, {"play", data, "--clear", "1"});
    int code = -1;
    if (c.signsIn) {
      code = game.Finish();
      EXPECT_EQ(code, 0) << game.Output();
    } else {
      // Without a way in the game waits at the sign-in: it is given a few seconds.
      game.Ended(&code, 3s);
    }
    EXPECT_NE(game.Output().find(c.line), std::string::npos) << game.Output();
    EXPECT_EQ(game.Output().find("signed in u-") != std::string::npos, c.signsIn) << game.Output();
  }
  // Only the device with the CA file reached the server: one sign-in.
  std::string log = Read(dir + "/server.log");
  size_t signIns = 0;
  for (size_t at = log.find("/auth/device"); at != std::string::npos; at = log.find("/auth/device", at + 1)) ++signIns;
  EXPECT_EQ(signIns, 1u) << log;
}

}  // namespace
