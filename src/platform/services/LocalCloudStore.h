#pragma once
// The local CloudStore: the whole JSON tree in one file of the data folder,
// `<data dir>/cloud-store.json`, rewritten atomically on every write (a crash leaves
// the old tree or the new one). Writes happen in the call, in call order; their
// completions, and every read's, come on a later frame through the main-thread queue.
// A file that does not parse is renamed aside (`.corrupt-<unix seconds>`), reported
// once, and the tree starts empty.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/services/CloudStore.h"

namespace engine {

class World;

class LocalCloudStore : public CloudStore {
 public:
  LocalCloudStore(World& world, std::string dataDir);

  void SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done = {}) override;
  void GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) override;

  const std::string& file() const { return file_; }
  // The tree as it is now (tests, tools).
  const nlohmann::ordered_json& tree() const { return tree_; }

 private:
  void Load();

  World& world_;
  std::string file_;
  nlohmann::ordered_json tree_ = nlohmann::ordered_json::object();
  bool keepFile_ = false;  // the file could not be read or moved aside: never overwrite it
};

}  // namespace engine
