#pragma once
// A real PostgreSQL for the tests: one throwaway cluster per test process, made by
// scripts/pg-cluster.sh in a temporary folder and removed when the process ends.
// Each test takes a fresh database of its own from it.
#include <string>

namespace cloudtest {

class Postgres {
 public:
  // The process's cluster, started on first use; fails the test if it cannot start.
  static Postgres& Shared();
  ~Postgres();

  // A new empty database; its DSN.
  std::string FreshDatabase();
  // Runs one SQL statement as the cluster's owner in database `dsn`; its first
  // value, or "" (and a test failure) on error.
  static std::string Value(const std::string& dsn, const std::string& sql);

  void Stop();   // a fast shutdown: sessions are ended
  void Start();  // again, on the same folder and socket
  const std::string& dir() const { return dir_; }

 private:
  Postgres();
  std::string Script(const std::string& command);

  std::string dir_;
  std::string dsn_;
  bool running_ = false;
  int databases_ = 0;
};

// Runs `command` through the shell; its standard output (trailing newline cut) and
// exit status.
std::string Shell(const std::string& command, int* status = nullptr);

}  // namespace cloudtest
