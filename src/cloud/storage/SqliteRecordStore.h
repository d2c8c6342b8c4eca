#pragma once
// The embedded engine: one SQLite file in WAL mode with full syncs, so a write that
// returned has reached the disk. Writes go through one connection; writes (records,
// new device accounts) that arrive while a commit is under way wait, then commit
// together in one transaction and one sync (each keeps its own outcome). Reads run beside them
// through their own connections.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>
#include <string>

#include "cloud/storage/Pool.h"
#include "cloud/storage/RecordStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cloud {

class SqliteRecordStore : public RecordStore {
 public:
  // Opens (or makes) `file` and applies the migrations; null with `error` on failure.
  static std::unique_ptr<SqliteRecordStore> Open(const std::string& file, int readers, std::string* error);
  ~SqliteRecordStore() override;

  const char* engine() const override { return "sqlite"; }
  ReadResult Get(const std::string& path) override;
  WriteResult Put(const std::string& path, const std::string& owner, const std::string& value,
                  const std::string& etag, const WriteCondition& condition) override;
  WriteResult Delete(const std::string& path) override;
  DeviceResult FindDevice(const std::string& selector) override;
  DeviceResult AddDevice(const std::string& selector, const DeviceAccount& account) override;
  bool Healthy() override;

  struct Connection;

 private:
  SqliteRecordStore() = default;
  struct QueuedWrite;
  // Queues `write` and waits until a commit holding it ended.
  WriteResult Queued(QueuedWrite& write);
  // Runs `batch` in one transaction on the writer; a failed commit fails them all.
  void Commit(const std::vector<QueuedWrite*>& batch);

  Pool<Connection> readers_;
  std::mutex writeMutex_;
  std::unique_ptr<Connection> writer_;
  // Record writes waiting for the next commit, and whether one is under way.
  std::mutex queueMutex_;
  std::condition_variable committed_;
  std::vector<QueuedWrite*> queue_;
  bool committing_ = false;
};

}  // namespace cloud
