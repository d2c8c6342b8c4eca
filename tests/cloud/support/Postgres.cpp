/*
 * Runs shell commands and drives one PostgreSQL cluster through scripts/pg-cluster.sh. Start keeps
 * what the script prints as the DSN, and FreshDatabase creates numbered databases through it.
 * Value opens a connection of its own for each statement, so no session here has to survive a Stop
 * and Start.
 */
#include "support/Postgres.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace cloudtest {

std::string Shell(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

Postgres& Postgres::Shared() {
  static Postgres cluster;
  return cluster;
}

Postgres::Postgres() {
  char pattern[] = "/tmp/tm-cloud-pg-XXXXXX";
  dir_ = mkdtemp(pattern) ? pattern : "";
  Start();
}

Postgres::~Postgres() {
  // Goes to Shell directly, since Script would record a test failure at process exit, after the
  // tests have run.
  if (running_) Shell(std::string(TM_SOURCE_DIR) + "/scripts/pg-cluster.sh stop " + dir_ + " >/dev/null 2>&1");
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string Postgres::Script(const std::string& command) {
  int status = 0;
  std::string out = Shell(std::string(TM_SOURCE_DIR) + "/scripts/pg-cluster.sh " + command + " " + dir_ + " 2>&1",
                          &status);
  EXPECT_EQ(status, 0) << "pg-cluster.sh " << command << ": " << out;
  return out;
}

void Postgres::Start() {
  dsn_ = Script("start");
  running_ = true;
}

void Postgres::Stop() {
  Script("stop");
  running_ = false;
}

std::string Postgres::FreshDatabase() {
  std::string name = "t" + std::to_string(++databases_);
  Value(dsn_, "CREATE DATABASE " + name);
  // libpq takes a host that begins with a slash as the folder of a Unix socket. Start does not
  // reset the counter, so names run t1, t2 and on without repeating.
  return "host=" + dir_ + " user=tarvessa dbname=" + name;
}

std::string Postgres::Value(const std::string& dsn, const std::string& sql) {
  PGconn* conn = PQconnectdb(dsn.c_str());
  std::string out;
  if (PQstatus(conn) != CONNECTION_OK) {
    ADD_FAILURE() << "cannot connect to " << dsn << ": " << PQerrorMessage(conn);
  } else {
    PGresult* r = PQexec(conn, sql.c_str());
    // A SELECT ends in PGRES_TUPLES_OK and a CREATE DATABASE in PGRES_COMMAND_OK with no rows,
    // which leaves the result empty.
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
      ADD_FAILURE() << sql << ": " << PQerrorMessage(conn);
    else if (PQntuples(r) > 0)
      out = PQgetvalue(r, 0, 0);
    PQclear(r);
  }
  PQfinish(conn);
  return out;
}

}  // namespace cloudtest
