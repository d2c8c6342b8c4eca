/*
 * Holds a JSON tree in memory and mirrors it to one file. Construction loads the file or sets an
 * unusable one aside. A write builds a changed copy of the tree, saves that copy and only then
 * makes it the current tree, while a read looks at memory alone. Both settle their result during
 * the call and post just the callback.
 */
#include "platform/services/LocalCloudStore.h"

#include <ctime>
#include <filesystem>

#include "platform/engine/World.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

// The node at `keys` below `root`, made as empty objects on the way when `make`;
// null when a node on the way is missing (or not an object) and `make` is off.
nlohmann::ordered_json* Walk(nlohmann::ordered_json& root, const std::vector<std::string>& keys, bool make) {
  // The last node is returned whatever its type, so a reader must still check it. With `make`, a
  // plain value on the way gives way to an object: walking to a/b in {"a": 5} first turns a into
  // {} and then adds b as {}.
  nlohmann::ordered_json* node = &root;
  for (const auto& k : keys) {
    if (!node->is_object()) {
      if (!make) return nullptr;
      *node = nlohmann::ordered_json::object();
    }
    auto it = node->find(k);
    if (it == node->end()) {
      if (!make) return nullptr;
      it = node->emplace(k, nlohmann::ordered_json::object()).first;
    }
    node = &*it;
  }
  return node;
}

}  // namespace

LocalCloudStore::LocalCloudStore(World& world, std::string dataDir)
    : world_(world), file_(dataDir + "/cloud-store.json") {
  Load();
}

void LocalCloudStore::Load() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  auto text = ReadFile(file_);
  if (text) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
      tree_ = std::move(parsed);
      return;
    }
  }
  std::string aside = file_ + ".corrupt-" + std::to_string(std::time(nullptr));
  // A second file set aside within the same second gets -1, then -2, so an earlier one is not
  // overwritten.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file_ + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
  fs::rename(file_, aside, ec);
  if (ec) {
    keepFile_ = true;
    Log::Error("cloud store: " + file_ + " cannot be read and cannot be moved aside (" + ec.message() +
               "); writes stay in memory");
    return;
  }
  Log::Error("cloud store: " + file_ + " is not a JSON object; it was moved to " + aside + " and the store starts empty");
}

void LocalCloudStore::SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done) {
  CloudWriteResult result;
  std::string problem = at.Problem();
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!problem.empty()) {
    result.error = "cannot write at " + Printable(at.Path()) + ": " + problem;
  } else if (value.is_discarded()) {
    result.error = "cannot write at " + at.Path() + ": the value is not JSON";
  } else {
    // Changes go to a copy, so a failed save leaves tree_ matching the file.
    nlohmann::ordered_json next = tree_;
    // The root has to stay an object, since Load refuses a file holding anything else; a plain
    // value written there empties the tree.
    if (at.keys().empty()) next = value.is_object() ? value : nlohmann::ordered_json::object();
    else *Walk(next, at.keys(), true) = std::move(value);
    std::string error;
    if (keepFile_) error = file_ + " is kept as it was";
    // With keepFile_ set the save is skipped but the new tree is still taken, so later reads see
    // the value although the write reports failure.
    if (keepFile_ || WriteFileAtomic(file_, next.dump(), &error)) {
      tree_ = std::move(next);
      result.ok = !keepFile_;
    }
    if (!result.ok) result.error = "cannot write at " + at.Path() + ": " + error;
  }
  if (!result.ok) Log::Error("cloud store: " + result.error);
  world_.Post([result = std::move(result), done = std::move(done)] {
    if (done) done(result);
  });
}

void LocalCloudStore::GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) {
  CloudReadTask task;
  std::string problem = at.Child(key).Problem();
  if (!problem.empty()) {
    task.error = "cannot read at " + Printable(at.Path()) + ": " + problem;
    Log::Error("cloud store: " + task.error);
  } else {
    task.status = CloudReadTask::Status::Completed;
    if (const nlohmann::ordered_json* node = Walk(tree_, at.keys(), false); node && node->is_object()) {
      auto it = node->find(key);
      // A stored null counts as absent. The task is then completed with nothing in its value,
      // which is how a missing key differs from a failed read.
      if (it != node->end() && !it->is_null()) task.value[key] = *it;
    }
  }
  world_.Post([task = std::move(task), done = std::move(done)] {
    if (done) done(task);
  });
}

}  // namespace engine
