/*
 * Keeps a JSON tree in memory as what reads answer from, and mirrors it to one file. The
 * constructor loads that tree, setting a damaged file aside. Both kinds of write go through Write,
 * which changes a copy of the tree and adopts it once the save succeeds, or at once when a writer
 * saves behind or the file is being kept. Reads and writes share Walk to find a node by its keys.
 */
#include "platform/services/LocalCloudStore.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/engine/World.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecover.h"
#include "platform/store/Log.h"
#include "platform/store/SaveWriter.h"

namespace engine {
namespace {

// The node at `keys` below `root`, made as empty objects on the way when `make`;
// null when a node on the way is missing (or not an object) and `make` is off.
nlohmann::ordered_json* Walk(nlohmann::ordered_json& root, const std::vector<std::string>& keys, bool make) {
  // With keys a, b on {"a":5}, `make` turns the 5 into an object and yields {"a":{"b":{}}};
  // without it the result is null. No keys give the root, and the node returned may be of any
  // type. The pointer holds only until the tree next changes.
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

LocalCloudStore::LocalCloudStore(World& world, std::string dataDir, std::shared_ptr<const CloudMergeRule> rule)
    : world_(world), file_(dataDir + "/cloud-store.json") {
  // The rule is a member of the base class, so it is set here and not in the initializer list.
  mergeRule_ = std::move(rule);
  Load();
}

void LocalCloudStore::Load() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Only a file known to be absent is a plain first start; an error while looking goes on to the
  // damage path, so a file that may exist is not taken for none.
  if (!fs::exists(file_, ec) && !ec) return;
  std::optional<std::string> text = ReadFile(file_);
  std::string problem = "it cannot be read";
  if (text && ParseJsonObject(*text, &tree_, &problem)) return;
  tree_ = nlohmann::ordered_json::object();
  std::string aside = file_ + ".corrupt-" + std::to_string(std::time(nullptr));
  // A second damaged file within the same second gets -1, then -2, and so on, so no earlier copy
  // is replaced.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file_ + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
  fs::rename(file_, aside, ec);
  if (ec) {
    // From here on Write changes only the tree and reports each write as failed, since the file
    // never gets it.
    keepFile_ = true;
    Log::Error("cloud store: " + file_ + " is damaged (" + problem + ") and cannot be moved aside (" + ec.message() +
               "); writes stay in memory");
    return;
  }
  // The whole records before the damage are kept; the file as it was stays aside.
  if (text) tree_ = RecoverJsonObject(*text);
  Log::Error("cloud store: " + file_ + " is damaged (" + problem + "); it was moved to " + aside + " and " +
             (tree_.empty() ? "the store starts empty" : "what was whole in it is kept"));
}

bool LocalCloudStore::KeepDamagedAside(const CloudRef& at, const std::string& damage) {
  namespace fs = std::filesystem;
  if (writer_) writer_->Flush();  // the copy is of the file as every earlier write left it
  std::error_code ec;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = file_ + ".damaged-" + std::to_string(n);
    // symlink_status doesn't follow links, so a dangling link counts as a taken name too. With -1
    // and -2 present the copy becomes -3.
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  // A copy, never over an earlier one: the stored file as it is now.
  fs::copy_file(file_, aside, fs::copy_options::none, ec);
  if (ec) {
    Log::Error("cloud store: the record at " + at.Path() + " is damaged (" + damage + ") and cannot be copied aside (" +
               ec.message() + "); nothing is written over it");
    return false;
  }
  Log::Error("cloud store: the record at " + at.Path() + " is damaged (" + damage + "); the store as it was is kept in " +
             aside);
  return true;
}

void LocalCloudStore::SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done) {
  Write(at, std::move(json), nullptr, std::move(done));
}

void LocalCloudStore::MergeJsonValue(const CloudRef& at, std::string json, std::string base, WriteDone done) {
  Write(at, std::move(json), &base, std::move(done));
}

void LocalCloudStore::Write(const CloudRef& at, std::string json, const std::string* base, WriteDone done) {
  // Counted before any check, so a refused write counts as well; reads report this number.
  ++writesMade_;
  CloudWriteResult result;
  std::string problem = at.Problem();
  // Parsing without exceptions marks bad text as discarded. An empty base skips the parse and
  // stays a JSON null, which passes the check below.
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(json, nullptr, false);
  nlohmann::ordered_json baseValue;
  if (base && !base->empty()) baseValue = nlohmann::ordered_json::parse(*base, nullptr, false);
  if (!problem.empty()) {
    result.error = "cannot write at " + Printable(at.Path()) + ": " + problem;
  } else if (value.is_discarded() || baseValue.is_discarded()) {
    result.error = "cannot write at " + at.Path() + ": the value is not JSON";
  } else {
    // All changes go to a copy, so a failed save leaves tree_ as it was.
    nlohmann::ordered_json next = tree_;
    bool write = true;
    // Without a rule that covers this path, a merge write replaces the value just as a plain one
    // does.
    if (base && mergeRule_ && mergeRule_->Merges(at)) {
      const nlohmann::ordered_json* stored = Walk(next, at.keys(), false);
      CloudMerged merged = mergeRule_->Merge(at, stored, {std::move(value), std::move(baseValue)});
      value = std::move(merged.value);
      // A file that is never overwritten needs no copy aside.
      if (!merged.damage.empty() && !keepFile_) write = KeepDamagedAside(at, merged.damage);
    }
    // The root must stay an object, so writing 5 there leaves {}. Elsewhere, missing or non-object
    // nodes on the way become objects.
    if (at.keys().empty()) next = value.is_object() ? value : nlohmann::ordered_json::object();
    else *Walk(next, at.keys(), true) = std::move(value);
    std::string error = "the damaged record could not be kept aside";
    if (keepFile_) error = file_ + " is kept as it was";
    if (write && writer_ && !keepFile_) {
      // Saved behind: the tree holds the write now, the completion waits for the file.
      std::string text = next.dump();
      tree_ = std::move(next);
      // The path is copied because `at` is only a reference and may be gone when the save ends.
      writer_->Write(file_, std::move(text), [path = at.Path(), done = std::move(done)](bool ok, const std::string& why) {
        CloudWriteResult landed;
        landed.ok = ok;
        if (!ok) {
          landed.error = "cannot write at " + path + ": " + why;
          Log::Error("cloud store: " + landed.error);
        }
        if (done) done(landed);
      });
      return;
    }
    // When the file is kept, the test stops before the save: the tree takes the write but ok stays
    // false.
    if (write && (keepFile_ || WriteFileAtomic(file_, next.dump(), &error))) {
      tree_ = std::move(next);
      result.ok = !keepFile_;
    }
    if (!result.ok) result.error = "cannot write at " + at.Path() + ": " + error;
  }
  if (!result.ok) Log::Error("cloud store: " + result.error);
  // Posted on failure too, so `done` does not run inside this call.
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
    task.writesIncluded = writesMade_;  // every write lands in the call
    if (const nlohmann::ordered_json* node = Walk(tree_, at.keys(), false); node && node->is_object()) {
      auto it = node->find(key);
      // A stored null reads as absent, so writing null hides a key. The task still completes,
      // without that key.
      if (it != node->end() && !it->is_null()) task.value[key] = *it;
    }
  }
  world_.Post([task = std::move(task), done = std::move(done)] {
    if (done) done(task);
  });
}

}  // namespace engine
