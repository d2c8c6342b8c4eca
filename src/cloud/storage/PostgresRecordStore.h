#pragma once
// PostgreSQL: a pool of connections, each with its statements prepared when it
// connects. Every write is one statement in its own transaction and returns after
// the commit (with the server's default synchronous_commit, after the log reached
// the disk); many writers at once share their log flushes. A connection that broke
// (the server restarted) is opened again at its next use; until the server answers,
// calls fail at once with Unavailable.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "cloud/storage/Pool.h"
#include "cloud/storage/RecordStore.h"

namespace cloud {

class PostgresRecordStore : public RecordStore {
 public:
  // Connects once to apply the migrations; null with `error` when that fails.
  static std::unique_ptr<PostgresRecordStore> Open(const std::string& url, int connections, std::string* error);
  ~PostgresRecordStore() override;

  const char* engine() const override { return "postgresql"; }
  ReadResult Get(const std::string& path) override;
  WriteResult Put(const std::string& path, const std::string& owner, const std::string& value,
                  const std::string& etag, const WriteCondition& condition) override;
  WriteResult Delete(const std::string& path) override;
  DeviceResult FindDevice(const std::string& selector) override;
  DeviceResult AddDevice(const std::string& selector, const DeviceAccount& account) override;
  bool Healthy() override;

  struct Connection;

 private:
  PostgresRecordStore() = default;
  // A connected connection from the pool, or an empty lease with `error` set.
  Pool<Connection>::Lease Borrow(std::string* error);

  std::string url_;
  Pool<Connection> pool_;
  // After a failed connect, others wait this long before trying again.
  std::atomic<int64_t> retryAfterMs_{0};
};

}  // namespace cloud
