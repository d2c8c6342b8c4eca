#pragma once
// The service in this process for a test: a record store of either engine, the
// server on 127.0.0.1 at a free port, a client to it and the request log as text.
#include <httplib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "cloud/Server.h"
#include "cloud/storage/RecordStore.h"

namespace cloudtest {

enum class Engine { Sqlite, Postgres };
std::string EngineName(Engine engine);

// A fresh, empty database of `engine`: an SQLite file in `folder`, or a new
// database in the process's PostgreSQL cluster.
std::string FreshDatabaseUrl(Engine engine, const std::string& folder);

// A temporary folder, removed with the object.
struct TempDir {
  TempDir();
  ~TempDir();
  std::string path;
};

inline const std::string kTestKey(32, 'k');

class Harness {
 public:
  explicit Harness(Engine engine, cloud::Settings settings = {}, std::optional<std::string> operatorKey = {});
  ~Harness();

  cloud::RecordStore& store() { return *store_; }
  httplib::Client& client() { return *client_; }
  const std::string& url() const { return url_; }
  // Everything the server logged, once it holds at least `lines` lines (or 2 s passed).
  std::string Log(size_t lines = 0);
  // A signed-in device: the user id and token for `secret` (64 hex digits).
  struct Player {
    std::string userId, token;
  };
  Player SignIn(const std::string& secret);
  // httplib headers carrying `token` as a bearer.
  static httplib::Headers Bearer(const std::string& token);

 private:
  TempDir dir_;
  std::string url_;
  std::unique_ptr<cloud::RecordStore> store_;
  std::FILE* log_ = nullptr;
  std::unique_ptr<cloud::CloudServer> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

// A device secret made from a small number, for readable tests.
std::string Secret(int n);

}  // namespace cloudtest
