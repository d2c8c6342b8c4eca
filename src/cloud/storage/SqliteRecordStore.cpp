/*
 * Keeps records and device accounts in one SQLite file, with a single writing connection and a
 * pool of readers. Put() and AddDevice() queue their write; the first caller to find no commit
 * under way becomes the one that commits the whole queue, while the others sleep until their write
 * is marked done. Delete() skips the queue and shares only the writer's mutex with Commit(). The
 * queue holds pointers to the callers' stack objects, so a caller must not return before its write
 * is done.
 */
#include "cloud/storage/SqliteRecordStore.h"

#include <sqlite3.h>

#include <map>

#include "cloud/storage/Migrations.h"

namespace cloud {

using namespace std::chrono_literals;

// One open database with its statements, prepared once and reset after each use.
struct SqliteRecordStore::Connection {
  sqlite3* db = nullptr;
  // Keyed by the pointer, not the text: pass a constant or a literal that lives for the whole run.
  // A temporary's address could be used again and fetch the wrong statement.
  std::map<const char*, sqlite3_stmt*> statements;

  ~Connection() {
    // Statements go first, since an unfinalized one would keep the closed database alive.
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
  }
  std::string Error() const { return std::string("sqlite: ") + sqlite3_errmsg(db); }
  bool Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = std::string("sqlite: ") + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
  }
  // The statement for `sql` with `params` bound as text, or null.
  template <typename... Params>
  sqlite3_stmt* Bind(const char* sql, const Params&... params) {
    // A reference into the map, so a fresh statement is stored for the next call, while a failed
    // prepare leaves null and is tried again.
    sqlite3_stmt*& statement = statements[sql];
    if (!statement && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
      return nullptr;
    // SQLite refuses to bind to a statement that is still in the middle of a run. SQLITE_TRANSIENT
    // below copies each text, so the parameters need not outlive this call.
    sqlite3_reset(statement);
    int index = 0;
    ((sqlite3_bind_text(statement, ++index, params.data(), int(params.size()), SQLITE_TRANSIENT)), ...);
    return statement;
  }
};

namespace {

const char* kGet = "SELECT value, etag, version FROM records WHERE path = ?1";
const char* kPut =
    "INSERT INTO records (path, owner, value, etag, version) VALUES (?1, ?2, ?3, ?4, 1) "
    "ON CONFLICT (path) DO UPDATE SET owner = excluded.owner, value = excluded.value, etag = excluded.etag, "
    "version = records.version + 1, updated_at = strftime('%Y-%m-%dT%H:%M:%fZ', 'now') RETURNING version";
const char* kPutIfAbsent =
    "INSERT INTO records (path, owner, value, etag, version) VALUES (?1, ?2, ?3, ?4, 1) "
    "ON CONFLICT (path) DO NOTHING RETURNING version";
const char* kPutIfTag =
    "UPDATE records SET owner = ?2, value = ?3, etag = ?4, version = version + 1, "
    "updated_at = strftime('%Y-%m-%dT%H:%M:%fZ', 'now') WHERE path = ?1 AND etag = ?5 RETURNING version";
const char* kDelete = "DELETE FROM records WHERE path = ?1";
const char* kFindDevice = "SELECT user_id, verifier FROM devices WHERE selector = ?1";
const char* kAddDevice =
    "INSERT INTO devices (selector, user_id, verifier) VALUES (?1, ?2, ?3) ON CONFLICT (selector) DO NOTHING";

// Copies the column, because SQLite's pointer goes stale at the next step or reset. A null column
// becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(statement, column))) : "";
}

std::unique_ptr<SqliteRecordStore::Connection> Connect(const std::string& file, std::string* error) {
  auto c = std::make_unique<SqliteRecordStore::Connection>();
  // NOMUTEX drops SQLite's own locking, so a connection may serve one thread at a time: the pool
  // sees to that for readers, `writeMutex_` for the writer.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // SQLite may hand back a handle even on failure; the destructor of `c` closes it.
  if (sqlite3_open_v2(file.c_str(), &c->db, flags, nullptr) != SQLITE_OK) {
    *error = "cannot open " + file + ": " + (c->db ? sqlite3_errmsg(c->db) : "out of memory");
    return nullptr;
  }
  sqlite3_busy_timeout(c->db, 5000);
  // WAL lets reads run beside the writer; FULL syncs the log at every commit, so an
  // acknowledged write survives a crash of the machine too.
  if (!c->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", error)) return nullptr;
  return c;
}

bool Migrate(SqliteRecordStore::Connection& c, std::string* error) {
  // Takes the write lock before looking at the version, so a second process starting on the same
  // file waits, then finds the steps noted.
  if (!c.Exec("BEGIN IMMEDIATE", error)) return false;
  bool ok = c.Exec(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, name text NOT NULL, "
      "applied_at text NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')))",
      error);
  int have = 0;
  if (ok) {
    sqlite3_stmt* s = c.Bind("SELECT coalesce(max(version), 0) FROM schema_migrations");
    ok = s && sqlite3_step(s) == SQLITE_ROW;
    if (ok) have = sqlite3_column_int(s, 0);
    else *error = c.Error();
  }
  for (const Migration& m : Migrations()) {
    if (!ok || m.version <= have) continue;
    ok = c.Exec(m.sqlite, error);
    if (ok) {
      // Bind() calls data() and size(), so both values have to be strings.
      std::string version = std::to_string(m.version), name = m.name;
      sqlite3_stmt* s = c.Bind("INSERT INTO schema_migrations (version, name) VALUES (?1, ?2)", version, name);
      ok = s && sqlite3_step(s) == SQLITE_DONE;
      if (!ok) *error = c.Error();
    }
  }
  if (ok) return c.Exec("COMMIT", error);
  std::string ignored;
  c.Exec("ROLLBACK", &ignored);
  return false;
}

}  // namespace

std::unique_ptr<SqliteRecordStore> SqliteRecordStore::Open(const std::string& file, int readers, std::string* error) {
  std::unique_ptr<SqliteRecordStore> store(new SqliteRecordStore());
  store->writer_ = Connect(file, error);
  // The schema is finished before the first reader opens. A failure here or below destroys `store`
  // and with it the connections opened so far.
  if (!store->writer_ || !Migrate(*store->writer_, error)) return nullptr;
  for (int i = 0; i < std::max(1, readers); ++i) {
    auto c = Connect(file, error);
    if (!c) return nullptr;
    store->readers_.Add(std::move(c));
  }
  return store;
}

SqliteRecordStore::~SqliteRecordStore() = default;

ReadResult SqliteRecordStore::Get(const std::string& path) {
  ReadResult result;
  auto c = readers_.Borrow(5s);
  if (!c) return result.error = "no database connection is free", result;
  sqlite3_stmt* s = c->Bind(kGet, path);
  int step = s ? sqlite3_step(s) : SQLITE_ERROR;
  if (step == SQLITE_ROW) {
    result.record = StoredRecord{Text(s, 0), Text(s, 1), sqlite3_column_int64(s, 2)};
    // A path has at most one row, so this step ends the statement. Left on its row, it would keep
    // the read snapshot open and hold back the log's checkpoint. The texts are copied before it.
    step = sqlite3_step(s);
  }
  if (step != SQLITE_DONE) return result.error = c->Error(), result;
  result.status = StoreStatus::Ok;
  return result;
}

// A record write, or (with `device` set) a new device account.
struct SqliteRecordStore::QueuedWrite {
  const std::string &path, &owner, &value, &etag;
  const WriteCondition& condition;
  const DeviceAccount* device = nullptr;  // `path` is then the lookup key
  WriteResult result;
  bool done = false;
};

WriteResult SqliteRecordStore::Put(const std::string& path, const std::string& owner, const std::string& value,
                                   const std::string& etag, const WriteCondition& condition) {
  QueuedWrite write{path, owner, value, etag, condition, nullptr, {}, false};
  return Queued(write);
}

// Say A is committing when B, C and D arrive. They sleep; when A ends, whichever wakes first, say
// C, takes all three into one transaction, and B and D then find `done` set.
WriteResult SqliteRecordStore::Queued(QueuedWrite& write) {
  std::unique_lock lock(queueMutex_);
  queue_.push_back(&write);
  while (!write.done) {
    if (committing_) {
      committed_.wait(lock);
      continue;
    }
    // No commit under way: this caller commits everything queued, its own write too.
    committing_ = true;
    std::vector<QueuedWrite*> batch;
    batch.swap(queue_);
    // Unlocked during the commit, so new writes can join the queue for the next batch.
    lock.unlock();
    Commit(batch);
    lock.lock();
    for (QueuedWrite* w : batch) w->done = true;
    committing_ = false;
    // Wakes all, because some sleepers are finished and one of the rest has to start the next
    // commit.
    committed_.notify_all();
  }
  return write.result;
}

void SqliteRecordStore::Commit(const std::vector<QueuedWrite*>& batch) {
  // Keeps Delete() out of the open transaction, as it uses the same connection.
  std::lock_guard lock(writeMutex_);
  Connection& c = *writer_;
  std::string error;
  // IMMEDIATE takes the write lock now, so waiting for another process happens here and not in the
  // middle of the batch.
  bool open = c.Exec("BEGIN IMMEDIATE", &error);
  for (QueuedWrite* w : batch) {
    WriteResult& result = w->result;
    if (!open) {
      result.error = error;
      continue;
    }
    // Writes run in queue order and see those before them: two plain puts on a path at version 4
    // answer 5 and 6, while two with the same expected tag and a new one to store give Ok, then
    // Conflict.
    sqlite3_stmt* s = w->device ? c.Bind(kAddDevice, w->path, w->device->userId, w->device->verifier)
                      : w->condition.kind == WriteCondition::Kind::Etag
                          ? c.Bind(kPutIfTag, w->path, w->owner, w->value, w->etag, w->condition.etag)
                          : c.Bind(w->condition.kind == WriteCondition::Kind::Absent ? kPutIfAbsent : kPut, w->path,
                                   w->owner, w->value, w->etag);
    int step = s ? sqlite3_step(s) : SQLITE_ERROR;
    if (w->device && step == SQLITE_DONE) step = SQLITE_ROW;  // added, or already there: both fine
    if (step == SQLITE_ROW && w->device) {
      result.status = StoreStatus::Ok;
      step = SQLITE_DONE;
    } else if (step == SQLITE_ROW) {
      result.version = sqlite3_column_int64(s, 0);
      // RETURNING hands out its row before the statement has ended; only SQLITE_DONE tells that it
      // completed.
      step = sqlite3_step(s);
      if (step == SQLITE_DONE) result.status = StoreStatus::Ok;
    } else if (step == SQLITE_DONE) {
      // No row came back, so the condition failed; a plain kPut gives a row whenever it succeeds.
      result.status = StoreStatus::Conflict;
    }
    if (step != SQLITE_DONE) result.status = StoreStatus::Unavailable, result.error = c.Error();
    // A write statement left unfinished would make COMMIT fail.
    if (s) sqlite3_reset(s);
  }
  // The statuses set above are provisional until this succeeds. No caller sees them early, since
  // Queued() sets `done` only after Commit() returns.
  if (open && c.Exec("COMMIT", &error)) return;
  // Nothing of the batch is on disk: every write in it failed.
  std::string ignored;
  // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
  if (open) c.Exec("ROLLBACK", &ignored);
  for (QueuedWrite* w : batch) w->result = WriteResult{StoreStatus::Unavailable, 0, error};
}

WriteResult SqliteRecordStore::Delete(const std::string& path) {
  WriteResult result;
  // Outside a batch, the statement is its own transaction and commits as it finishes.
  std::lock_guard lock(writeMutex_);
  sqlite3_stmt* s = writer_->Bind(kDelete, path);
  if (s && sqlite3_step(s) == SQLITE_DONE) result.status = StoreStatus::Ok;
  else result.error = writer_->Error();
  return result;
}

DeviceResult SqliteRecordStore::FindDevice(const std::string& selector) {
  DeviceResult result;
  auto c = readers_.Borrow(5s);
  if (!c) return result.error = "no database connection is free", result;
  sqlite3_stmt* s = c->Bind(kFindDevice, selector);
  int step = s ? sqlite3_step(s) : SQLITE_ERROR;
  if (step == SQLITE_ROW) {
    result.account = DeviceAccount{Text(s, 0), Text(s, 1)};
    step = sqlite3_step(s);
  }
  if (step != SQLITE_DONE) return result.error = c->Error(), result;
  result.status = StoreStatus::Ok;
  return result;
}

DeviceResult SqliteRecordStore::AddDevice(const std::string& selector, const DeviceAccount& account) {
  // QueuedWrite holds references, so the fields a device does not use still need objects to refer
  // to.
  static const std::string none;
  static const WriteCondition unconditional;
  QueuedWrite write{selector, none, none, none, unconditional, &account, {}, false};
  WriteResult added = Queued(write);
  if (added.status != StoreStatus::Ok) {
    DeviceResult result;
    result.error = added.error;
    return result;
  }
  // Read back because an existing selector keeps its stored account, which may differ from
  // `account`. The commit has ended, so a reader sees it.
  return FindDevice(selector);
}

bool SqliteRecordStore::Healthy() {
  auto c = readers_.Borrow(1s);
  if (!c) return false;
  sqlite3_stmt* s = c->Bind("SELECT 1");
  // The query stops on its row, so it is reset before the connection returns to the pool.
  return s && sqlite3_step(s) == SQLITE_ROW && (sqlite3_reset(s), true);
}

}  // namespace cloud
