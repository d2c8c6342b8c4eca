/*
 * Runs the record service inside the test process: a store is opened on a fresh database, a server
 * is bound over it, and a thread serves requests while the test talks to it over HTTP. The
 * temporary folder holds the log and, for SQLite, the database, so it has to outlive both. Setup
 * problems are recorded as test failures rather than thrown, and leave the later members unset.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/Postgres.h"

namespace cloudtest {

std::string EngineName(Engine engine) { return engine == Engine::Sqlite ? "sqlite" : "postgresql"; }

std::string FreshDatabaseUrl(Engine engine, const std::string& folder) {
  if (engine == Engine::Sqlite) return "sqlite:" + folder + "/records.db";
  return Postgres::Shared().FreshDatabase();
}

TempDir::TempDir() {
  char pattern[] = "/tmp/tm-cloud-XXXXXX";
  path = mkdtemp(pattern) ? pattern : "";
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string Secret(int n) {
  char text[65];
  // 64 digits and the terminating NUL fill the 65 bytes: 26 gives 62 zeros and then 1a.
  std::snprintf(text, sizeof text, "%064x", n);
  return text;
}

Harness::Harness(Engine engine, cloud::Settings settings, std::optional<std::string> operatorKey) {
  url_ = FreshDatabaseUrl(engine, dir_.path);
  std::string error;
  store_ = cloud::OpenRecordStore(url_, 4, &error);
  if (!store_) {
    ADD_FAILURE() << "cannot open " << url_ << ": " << error;
    return;
  }
  log_ = std::fopen((dir_.path + "/server.log").c_str(), "a");
  settings.listen = "127.0.0.1:0";
  settings.threads = 8;
  settings.pbkdf2Iterations = 10;
  server_ = std::make_unique<cloud::CloudServer>(settings, *store_, kTestKey, operatorKey, log_);
  // Port 0 in listen lets the system pick a free one, so port() is read only after Bind. Binding
  // before the thread starts also lets a failure be reported here.
  if (!server_->Bind(&error)) {
    ADD_FAILURE() << error;
    return;
  }
  thread_ = std::thread([this] { server_->Run(); });
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  client_->set_connection_timeout(2, 0);
  client_->set_read_timeout(10, 0);
  // The first request may come before the server listens: wait for it, briefly.
  for (int i = 0; i < 200 && !client_->Get("/healthz"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Harness::~Harness() {
  // The thread ends only when Run returns, so Stop comes before join, and the server goes before
  // the log file and the store it was given. The checks cover a constructor that returned early.
  if (server_) server_->Stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  if (log_) std::fclose(log_);
}

std::string Harness::Log(size_t lines) {
  // A line is written just after its answer went out: wait for the ones expected.
  std::string out;
  for (int i = 0; i < 400; ++i) {
    std::ifstream in(dir_.path + "/server.log");
    out.assign(std::istreambuf_iterator<char>(in), {});
    // Counting newlines leaves out a line still being written; with lines at 0 the first read is
    // enough.
    if (size_t(std::count(out.begin(), out.end(), '\n')) >= lines) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return out;
}

Harness::Player Harness::SignIn(const std::string& secret) {
  auto r = client_->Post("/auth/device", nlohmann::json{{"deviceSecret", secret}}.dump(), "application/json");
  if (!r || r->status != 200) {
    ADD_FAILURE() << "sign-in failed: " << (r ? r->status : -1) << " " << (r ? r->body : "");
    return {};
  }
  auto answer = nlohmann::json::parse(r->body);
  return {answer["userId"].get<std::string>(), answer["token"].get<std::string>()};
}

httplib::Headers Harness::Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

}  // namespace cloudtest
