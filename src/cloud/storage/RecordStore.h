#pragma once
// Where the record service keeps its data: records by path (the JSON text of each, a
// version that grows by one with every write, and the tag readers are answered with)
// and device accounts (a lookup key and a verifier; never the device secret itself).
// Every write is one transaction and returns only after it has committed. An engine
// that cannot reach its database answers Unavailable and changes nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

enum class StoreStatus {
  Ok,
  Conflict,     // a conditional write whose tag no longer matches; nothing written
  Unavailable,  // the database cannot be reached or failed; nothing written
};

struct StoredRecord {
  std::string value;  // JSON text
  std::string etag;
  int64_t version = 0;
};

struct ReadResult {
  StoreStatus status = StoreStatus::Unavailable;
  std::optional<StoredRecord> record;  // none when the path holds nothing
  std::string error;                   // why, when Unavailable
};

// What a write must find in place first.
struct WriteCondition {
  enum class Kind { None, Absent, Etag } kind = Kind::None;
  std::string etag;  // for Kind::Etag
};

struct WriteResult {
  StoreStatus status = StoreStatus::Unavailable;
  int64_t version = 0;  // the record's version after an Ok write
  std::string error;
};

struct DeviceAccount {
  std::string userId;
  std::string verifier;
};

struct DeviceResult {
  StoreStatus status = StoreStatus::Unavailable;
  std::optional<DeviceAccount> account;
  std::string error;
};

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // "sqlite" or "postgresql".
  virtual const char* engine() const = 0;

  virtual ReadResult Get(const std::string& path) = 0;
  // Stores `value` (JSON text the caller has checked) with its tag at `path` when
  // `condition` holds; a Conflict leaves the record as it was.
  virtual WriteResult Put(const std::string& path, const std::string& owner, const std::string& value,
                          const std::string& etag, const WriteCondition& condition) = 0;
  // Ok also when the path held nothing.
  virtual WriteResult Delete(const std::string& path) = 0;

  // The account whose lookup key is `selector`, if any.
  virtual DeviceResult FindDevice(const std::string& selector) = 0;
  // Adds an account unless one with `selector` exists; answers the account kept.
  virtual DeviceResult AddDevice(const std::string& selector, const DeviceAccount& account) = 0;

  // Whether the database answers now.
  virtual bool Healthy() = 0;
};

// Opens the store a database URL names, applying the schema migrations:
//   "sqlite:FILE" (or a path ending in .db)             the embedded engine
//   "postgresql://..." or "postgres://..." or "host=.." PostgreSQL, `connections` at once
// Null with `error` set when the URL is not understood or the database cannot be
// prepared. A PostgreSQL server that is down at start is an error, not a wait.
std::unique_ptr<RecordStore> OpenRecordStore(const std::string& url, int connections, std::string* error);

}  // namespace cloud
