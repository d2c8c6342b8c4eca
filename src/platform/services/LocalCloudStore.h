#pragma once
// The local CloudStore: the whole JSON tree in one file of the data folder,
// `<data dir>/cloud-store.json`, rewritten atomically on every write (a crash leaves
// the old tree or the new one). Writes happen in the call, in call order; their
// completions, and every read's, come on a later frame through the main-thread queue.
// A file that does not parse (a NUL byte or trailing bytes included) is renamed
// aside (`.corrupt-<unix seconds>`), reported once, and the tree starts with the
// records that were whole in it. A merge that finds the stored record damaged first
// copies the file as it is to `.damaged-N` (N the first number free, never over an
// earlier copy), with one error line; when that copy fails nothing is written.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/services/CloudStore.h"

namespace engine {

class SaveWriter;
class World;

class LocalCloudStore : public CloudStore {
 public:
  // `rule`: how merge writes join the stored values (none: they replace them).
  LocalCloudStore(World& world, std::string dataDir, std::shared_ptr<const CloudMergeRule> rule = nullptr);

  void SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done = {}) override;
  void GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) override;
  void MergeJsonValue(const CloudRef& at, std::string json, std::string base, WriteDone done = {}) override;

  const std::string& file() const { return file_; }
  // Writes are saved by `writer` off the main thread, in call order (null: in the
  // call). The tree (and so every later read) holds a write at once; its completion
  // comes once the file holds it. A failed save keeps the write in the tree, and
  // the next save carries it. The writer must outlive the store, or be unset first.
  void WriteBehind(SaveWriter* writer) { writer_ = writer; }
  // The tree as it is now (tests, tools).
  const nlohmann::ordered_json& tree() const { return tree_; }

 private:
  void Load();
  // Replaces (base null) or merges the value at `at`, then rewrites the file.
  void Write(const CloudRef& at, std::string json, const std::string* base, WriteDone done);
  // Copies the file aside before a damaged record in it is written over.
  bool KeepDamagedAside(const CloudRef& at, const std::string& damage);

  World& world_;
  std::string file_;
  nlohmann::ordered_json tree_ = nlohmann::ordered_json::object();
  bool keepFile_ = false;  // the file could not be read or moved aside: never overwrite it
  SaveWriter* writer_ = nullptr;
};

}  // namespace engine
