#pragma once
// CloudStore: a JSON tree of records addressed by paths of keys ("users/abc").
// Every key is checked before it is used: letters, digits, '-' and '_' only, so no
// outside value can change what a path or query names. Completions come on a later
// frame through the main-thread queue, never inside the call; writes to one path
// land in the order they were made.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why `key` may not name a place in the tree (empty, too long, or a character other
// than a letter, digit, '-' or '_'), or null when it may.
const char* RefuseCloudKey(std::string_view key);

// A place in the tree: the keys from the root. The root has none.
class CloudRef {
 public:
  CloudRef Child(std::string key) const {
    CloudRef r = *this;
    r.keys_.push_back(std::move(key));
    return r;
  }
  const std::vector<std::string>& keys() const { return keys_; }
  // "users/abc"; "" for the root.
  std::string Path() const;
  // The first refused key as "key \"..\": why", or "" when every key may be used.
  std::string Problem() const;

 private:
  std::vector<std::string> keys_;
};

struct CloudWriteResult {
  bool ok = false;
  std::string error;
};

// A read once: on completion `value` is an object of the matching children, by key.
struct CloudReadTask {
  enum class Status { Completed, Canceled, Faulted };
  Status status = Status::Faulted;
  std::string error;
  nlohmann::ordered_json value = nlohmann::ordered_json::object();
};

class CloudStore {
 public:
  using WriteDone = std::function<void(const CloudWriteResult&)>;
  using ReadDone = std::function<void(const CloudReadTask&)>;

  virtual ~CloudStore() = default;
  // The root of the tree.
  CloudRef RootReference() const { return {}; }
  // Replaces the value at `at` with the JSON text `json`. Text that does not parse,
  // or a refused key, writes nothing and reports the error.
  virtual void SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done = {}) = 0;
  // The children of `at` ordered by key, keeping only the key equal to `key`.
  virtual void GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) = 0;
};

}  // namespace engine
