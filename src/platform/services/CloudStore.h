#pragma once
// CloudStore: a JSON tree of records addressed by paths of keys ("users/abc").
// Every key is checked before it is used: letters, digits, '-' and '_' only, so no
// outside value can change what a path or query names. Completions come on a later
// frame through the main-thread queue, never inside the call; writes to one path
// land in the order they were made.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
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
  // How many of this store's writes (CloudStore::writesMade) the answer includes:
  // every write made before it was counted is in `value`, landed or still pending.
  uint64_t writesIncluded = 0;
};

// A write that joins what is stored instead of replacing it: `value` as the writer
// has it now, over `base`, the value as the writer last knew it stored (null: none).
struct CloudChange {
  nlohmann::ordered_json value;
  nlohmann::ordered_json base;
};

// What a merge stores, and what of the stored value could not be read ("" if all).
struct CloudMerged {
  nlohmann::ordered_json value;
  std::string damage;
};

// How writes join the stored value at the places it covers; the game supplies it.
class CloudMergeRule {
 public:
  virtual ~CloudMergeRule() = default;
  // Whether writes at `at` merge; others replace.
  virtual bool Merges(const CloudRef& at) const = 0;
  // The value to store when `change` meets `stored` (null: nothing stored).
  virtual CloudMerged Merge(const CloudRef& at, const nlohmann::ordered_json* stored, const CloudChange& change) const = 0;
  // One change that does what `earlier`, then `later`, does to any stored value.
  virtual CloudChange Then(const CloudRef& at, const CloudChange& earlier, const CloudChange& later) const = 0;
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

  // Joins `json` to the value at `at` by the store's merge rule (given when the
  // store is made), `base` being the value the writer last knew there ("" for none).
  // A damaged stored value is kept aside, with one error line, before anything is
  // written over it. Without a rule, or where it does not apply, SetRawJsonValue.
  virtual void MergeJsonValue(const CloudRef& at, std::string json, std::string base, WriteDone done = {}) {
    (void)base;
    SetRawJsonValue(at, std::move(json), std::move(done));
  }
  // Writes asked for so far (SetRawJsonValue and MergeJsonValue calls).
  uint64_t writesMade() const { return writesMade_; }

 protected:
  std::shared_ptr<const CloudMergeRule> mergeRule_;
  uint64_t writesMade_ = 0;
};

}  // namespace engine
