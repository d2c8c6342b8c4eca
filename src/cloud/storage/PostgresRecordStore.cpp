/*
 * Keeps records and device accounts in PostgreSQL through libpq. An operation borrows a connection
 * slot, which connects at that moment if it is closed, runs its statement and turns the outcome
 * into a status; the slot goes back to the pool when the lease ends. Open() brings the schema up
 * to date before any slot is used, because preparing the statements needs the tables. The slots
 * share one retry time, so a failed connect spares the others the same wait.
 */
#include "cloud/storage/PostgresRecordStore.h"

#include <libpq-fe.h>

#include <array>

#include "cloud/storage/Migrations.h"

namespace cloud {

using namespace std::chrono_literals;

namespace {

// The statements every connection prepares, by name.
struct Statement {
  const char* name;
  const char* sql;
};
// jsonb keeps a parsed value, so the text read back may differ from the text written in spacing
// and key order; the etag is stored apart and comes back as given.
constexpr Statement kGet{"get", "SELECT value::text, etag, version FROM records WHERE path = $1"};
// Gives back a row either way: version 1 for a new path, or 5 for a path that stood at 4.
constexpr Statement kPut{"put",
                         "INSERT INTO records (path, owner, value, etag, version) VALUES ($1, $2, $3::jsonb, $4, 1) "
                         "ON CONFLICT (path) DO UPDATE SET owner = EXCLUDED.owner, value = EXCLUDED.value, "
                         "etag = EXCLUDED.etag, version = records.version + 1, updated_at = now() RETURNING version"};
constexpr Statement kPutIfAbsent{"put_if_absent",
                                 "INSERT INTO records (path, owner, value, etag, version) "
                                 "VALUES ($1, $2, $3::jsonb, $4, 1) ON CONFLICT (path) DO NOTHING RETURNING version"};
// Of two writers holding the same tag, the second waits for the first one's row lock, then tests
// the WHERE again, finds the new tag and updates nothing. A path that does not exist matches
// nothing either.
constexpr Statement kPutIfTag{"put_if_tag",
                              "UPDATE records SET owner = $2, value = $3::jsonb, etag = $4, version = version + 1, "
                              "updated_at = now() WHERE path = $1 AND etag = $5 RETURNING version"};
constexpr Statement kDelete{"delete", "DELETE FROM records WHERE path = $1"};
constexpr Statement kFindDevice{"find_device", "SELECT user_id, verifier FROM devices WHERE selector = $1"};
// Only a clash on selector is absorbed. A user_id already stored under another selector breaks the
// UNIQUE column and comes back as an error.
constexpr Statement kAddDevice{"add_device",
                               "INSERT INTO devices (selector, user_id, verifier) VALUES ($1, $2, $3) "
                               "ON CONFLICT (selector) DO NOTHING"};
constexpr std::array kStatements{kGet, kPut, kPutIfAbsent, kPutIfTag, kDelete, kFindDevice, kAddDevice};

// A steady clock, so that a change of the system time cannot stretch or cut the retry wait.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Trimmed(const char* message) {
  std::string s = message ? message : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return "postgresql: " + s;
}

// Owns one PGresult.
struct Result {
  PGresult* r = nullptr;
  explicit Result(PGresult* result) : r(result) {}
  // The source gives up its pointer, so only one of the two clears the result.
  Result(Result&& other) noexcept : r(other.r) { other.r = nullptr; }
  Result(const Result&) = delete;
  ~Result() { PQclear(r); }
  // A null result, as libpq gives when out of memory, reads as a fatal error and so counts as
  // failed.
  bool Ok() const {
    auto status = PQresultStatus(r);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  }
  int Rows() const { return PQntuples(r); }
  std::string Text(int row, int column) const { return PQgetvalue(r, row, column); }
};

}  // namespace

// One slot of the pool. A null `conn` means closed; Borrow() opens such a slot before lending it
// out.
struct PostgresRecordStore::Connection {
  PGconn* conn = nullptr;
  ~Connection() { Close(); }
  void Close() {
    if (conn) PQfinish(conn);
    conn = nullptr;
  }
  std::string Error() const { return Trimmed(PQerrorMessage(conn)); }
  bool Exec(const char* sql, std::string* error) {
    Result r(PQexec(conn, sql));
    if (!r.Ok()) *error = Error();
    return r.Ok();
  }
  // Connects, then prepares the statements unless `prepare` is off (before the tables exist).
  bool Open(const std::string& url, std::string* error, bool prepare = true) {
    Close();
    // The URL first, so its own settings stand; a connect that hangs gives up.
    const char* keys[] = {"dbname", "connect_timeout", "application_name", nullptr};
    const char* values[] = {url.c_str(), "3", "tarvessa-cloud", nullptr};
    // The final 1 makes libpq expand `dbname` as a connection string; with 0 the whole text would
    // be taken as a database name.
    conn = PQconnectdbParams(keys, values, 1);
    // A failed connect usually still gives a handle, which holds the message and has to be freed.
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
      *error = conn ? Error() : "postgresql: out of memory";
      Close();
      return false;
    }
    for (const Statement& s : kStatements) {
      if (!prepare) break;
      // Prepared statements end with their session, so each reconnect has to prepare them again.
      Result r(PQprepare(conn, s.name, s.sql, 0, nullptr));
      if (!r.Ok()) {
        *error = Error();
        Close();
        return false;
      }
    }
    return true;
  }
  // Runs a prepared statement with text parameters. A broken connection is closed
  // here, so the next borrower opens it again.
  template <typename... Params>
  Result Run(const Statement& s, std::string* error, const Params&... params) {
    // The pointers borrow from the caller's strings for the length of the call. A statement needs
    // at least one parameter here, since the array cannot be empty.
    const char* values[] = {params.c_str()...};
    Result r(PQexecPrepared(conn, s.name, int(sizeof...(params)), values, nullptr, nullptr, 0));
    if (!r.Ok()) {
      *error = Error();
      // A refused statement, such as a broken constraint, leaves the session usable, so only a
      // lost connection is closed. The message is copied before that, because Close() frees the
      // handle holding it.
      if (PQstatus(conn) != CONNECTION_OK) Close();
    }
    return r;
  }
};

namespace {

bool Migrate(PostgresRecordStore::Connection& c, std::string* error) {
  // One server at a time: others starting beside it wait on the lock, then find
  // the steps applied.
  if (!c.Exec("SET client_min_messages = warning; BEGIN; SELECT pg_advisory_xact_lock(7315247)", error)) return false;
  bool ok = c.Exec(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
      "applied_at timestamptz NOT NULL DEFAULT now())",
      error);
  int have = 0;
  if (ok) {
    // An empty table gives 0, so a new database runs step 1; once 1 is noted, 1 <= 1 skips it.
    Result r(PQexec(c.conn, "SELECT coalesce(max(version), 0) FROM schema_migrations"));
    ok = r.Ok() && r.Rows() == 1;
    if (ok) have = std::stoi(r.Text(0, 0));
    else *error = c.Error();
  }
  for (const Migration& m : Migrations()) {
    if (!ok || m.version <= have) continue;
    // Runs inside the open transaction, so a later failure undoes this step too, and its SQL must
    // be allowed in a transaction.
    ok = c.Exec(m.postgres, error);
    if (ok) {
      std::string version = std::to_string(m.version);
      const char* values[] = {version.c_str(), m.name};
      Result r(PQexecParams(c.conn, "INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", 2, nullptr,
                            values, nullptr, nullptr, 0));
      ok = r.Ok();
      if (!ok) *error = c.Error();
    }
  }
  if (ok) return c.Exec("COMMIT", error);
  std::string ignored;
  // `error` already tells the first failure, so the rollback's own message is dropped. The
  // advisory lock ends with the transaction.
  c.Exec("ROLLBACK", &ignored);
  return false;
}

}  // namespace

std::unique_ptr<PostgresRecordStore> PostgresRecordStore::Open(const std::string& url, int connections,
                                                              std::string* error) {
  std::unique_ptr<PostgresRecordStore> store(new PostgresRecordStore());
  store->url_ = url;
  Connection first;
  if (!first.Open(url, error, false) || !Migrate(first, error)) return nullptr;
  // Slots start unconnected, each opening at its first Borrow(); a count of 0 or less still gives
  // one. `first` served the migrations only and closes on return.
  for (int i = 0; i < std::max(1, connections); ++i) store->pool_.Add(std::make_unique<Connection>());
  return store;
}

// Defined here because destroying the pool needs the complete Connection type.
PostgresRecordStore::~PostgresRecordStore() = default;

// Returning an empty lease after a slot was obtained still puts that slot back, closed, through
// the destructor of `c`, so a failed connect does not shrink the pool.
Pool<PostgresRecordStore::Connection>::Lease PostgresRecordStore::Borrow(std::string* error) {
  auto c = pool_.Borrow(5s);
  if (!c) {
    *error = "no database connection is free";
    return c;
  }
  if (c->conn) return c;
  // Tested after the open-connection check, so live connections keep working meanwhile. After a
  // failure at 1000 ms, closed slots fail at once until 1250.
  if (NowMs() < retryAfterMs_) {
    *error = "postgresql: the database is unreachable";
    return {};
  }
  if (!c->Open(url_, error)) {
    retryAfterMs_ = NowMs() + 250;
    return {};
  }
  return c;
}

ReadResult PostgresRecordStore::Get(const std::string& path) {
  ReadResult result;
  auto c = Borrow(&result.error);
  if (!c) return result;
  Result r = c->Run(kGet, &result.error, path);
  if (!r.Ok()) return result;
  if (r.Rows() == 1) result.record = StoredRecord{r.Text(0, 0), r.Text(0, 1), std::stoll(r.Text(0, 2))};
  result.status = StoreStatus::Ok;
  return result;
}

WriteResult PostgresRecordStore::Put(const std::string& path, const std::string& owner, const std::string& value,
                                     const std::string& etag, const WriteCondition& condition) {
  WriteResult result;
  auto c = Borrow(&result.error);
  if (!c) return result;
  Result r = condition.kind == WriteCondition::Kind::Etag
                 ? c->Run(kPutIfTag, &result.error, path, owner, value, etag, condition.etag)
             : condition.kind == WriteCondition::Kind::Absent
                 ? c->Run(kPutIfAbsent, &result.error, path, owner, value, etag)
                 : c->Run(kPut, &result.error, path, owner, value, etag);
  if (!r.Ok()) return result;
  // Only the conditional statements can succeed without a row: the tag did not match, or the path
  // was taken.
  if (r.Rows() == 0) return result.status = StoreStatus::Conflict, result;
  result.version = std::stoll(r.Text(0, 0));
  result.status = StoreStatus::Ok;
  return result;
}

WriteResult PostgresRecordStore::Delete(const std::string& path) {
  WriteResult result;
  auto c = Borrow(&result.error);
  if (!c) return result;
  if (c->Run(kDelete, &result.error, path).Ok()) result.status = StoreStatus::Ok;
  return result;
}

DeviceResult PostgresRecordStore::FindDevice(const std::string& selector) {
  DeviceResult result;
  auto c = Borrow(&result.error);
  if (!c) return result;
  Result r = c->Run(kFindDevice, &result.error, selector);
  if (!r.Ok()) return result;
  if (r.Rows() == 1) result.account = DeviceAccount{r.Text(0, 0), r.Text(0, 1)};
  result.status = StoreStatus::Ok;
  return result;
}

DeviceResult PostgresRecordStore::AddDevice(const std::string& selector, const DeviceAccount& account) {
  {
    // This block ends the lease before FindDevice() borrows again. With a pool of one, the lookup
    // would otherwise wait 5 seconds for the slot held here and fail.
    DeviceResult result;
    auto c = Borrow(&result.error);
    if (!c) return result;
    if (!c->Run(kAddDevice, &result.error, selector, account.userId, account.verifier).Ok()) return result;
  }
  return FindDevice(selector);
}

bool PostgresRecordStore::Healthy() {
  std::string error;
  auto c = Borrow(&error);
  if (!c) return false;
  Result r(PQexec(c->conn, "SELECT 1"));
  if (!r.Ok() && PQstatus(c->conn) != CONNECTION_OK) c->Close();
  return r.Ok();
}

}  // namespace cloud
