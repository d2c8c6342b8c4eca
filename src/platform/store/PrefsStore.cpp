/*
 * Holds the preferences in three typed maps and mirrors them to one JSON file. Construction parses
 * the file, checks its shape and then fills the maps; a file that cannot be used is renamed away
 * or, failing that, guarded by keepFile_ so that no save replaces it. A setter that brings a new
 * value clears the key from all three maps, inserts it and calls Changed. Changed serialises the
 * whole store and either queues it on the writer or saves it within the call.
 */
#include "platform/store/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/Log.h"
#include "platform/store/SaveWriter.h"

namespace engine {
namespace {

using nlohmann::json;

// Uses lstat so that a symbolic link counts as existing even when its target is gone.
bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Renames `from` to `to` unless `to` exists. Returns 0, or the errno of the failure
// (EEXIST when `to` is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
  // The kernel checks for the target and renames in one step, so a file already at `to` is never
  // replaced here.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL comes from a file system without this flag and ENOSYS from a kernel without the call;
  // only these two lead to the fallback, and any other errno is a real failure.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse to replace: check first instead.
  if (Exists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Reads one section into `out`; the names of values of the wrong type go to `skipped`.
template <class V, class Accept>
void ReadSection(const json& root, const char* name, std::map<std::string, V, std::less<>>& out,
                 std::string& skipped, Accept accept) {
  // A missing section is simply empty. One that is present is known to be an object, because
  // ShapeProblem ran first.
  auto section = root.find(name);
  if (section == root.end()) return;
  for (const auto& [key, value] : section->items()) {
    std::optional<V> taken = accept(value);
    if (taken) {
      out.emplace(key, std::move(*taken));
    } else {
      skipped += (skipped.empty() ? "" : ", ") + std::string(name) + "." + key;
    }
  }
}

// The parser stores non-negative integers as unsigned and negative ones as signed, and
// is_number_integer holds for both, hence the two branches. So 7 takes the first and -5 the
// second, while 2147483648 is out of range and 3.0 is a floating-point value, so both are skipped.
std::optional<int> AcceptInt(const json& value) {
  if (value.is_number_unsigned() && std::in_range<int>(value.get<std::uint64_t>())) {
    return static_cast<int>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer() && !value.is_number_unsigned() && std::in_range<int>(value.get<std::int64_t>())) {
    return static_cast<int>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

// Whole numbers are welcome too: 3 under "floats" loads as 3.0f. The range is checked on the
// double, before the narrowing cast.
std::optional<float> AcceptFloat(const json& value) {
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  if (!FitsFloat(number)) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<std::string> AcceptString(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// Why `root` is not a prefs file, or an empty string when it is one.
std::string ShapeProblem(const json& root) {
  // Absent sections pass, so {} is a valid, empty prefs file. A section that is present but null
  // or a list condemns the whole file, not just that section.
  if (!root.is_object()) return "the top level is not an object";
  for (const char* name : {"ints", "floats", "strings"}) {
    auto section = root.find(name);
    if (section != root.end() && !section->is_object()) return std::string("\"") + name + "\" is not an object";
  }
  return "";
}

template <class V>
json SectionJson(const std::map<std::string, V, std::less<>>& section) {
  // Starts as an object because a default json is null: an empty section would be written as null,
  // and ShapeProblem would reject the file on the next load.
  json out = json::object();
  for (const auto& [key, value] : section) {
    if constexpr (std::is_same_v<V, float>) {
      out[key] = FloatForJson(value);
    } else {
      out[key] = value;
    }
  }
  return out;
}

template <class V>
bool EraseKey(std::map<std::string, V, std::less<>>& section, std::string_view key) {
  // The maps' std::less<> lets find take a string_view without building a string; erasing through
  // the iterator avoids a second lookup.
  auto found = section.find(key);
  if (found == section.end()) return false;
  section.erase(found);
  return true;
}

}  // namespace

PrefsStore::PrefsStore(std::string file) : file_(std::move(file)) { Load(); }

void PrefsStore::Load() {
  std::optional<std::string> text = ReadFile(file_);
  if (text) return Parse(*text);
  // ReadFile gave no text, which alone does not tell a missing file from an unreadable one. Only a
  // file that is there needs protecting.
  if (!Exists(file_)) return;
  keepFile_ = true;
  Log::Error("prefs file " + file_ + " cannot be read; using defaults and leaving it untouched");
}

void PrefsStore::Parse(const std::string& text) {
  json root;
  // Both checks come before any map is filled, so a rejected file leaves the store empty rather
  // than half loaded.
  if (std::string why; !ParseJson(text, &root, &why)) return MoveAside("does not parse: " + why);
  std::string problem = ShapeProblem(root);
  if (!problem.empty()) return MoveAside("has the wrong shape: " + problem);

  std::string skipped;
  ReadSection(root, "ints", ints_, skipped, AcceptInt);
  ReadSection(root, "floats", floats_, skipped, AcceptFloat);
  ReadSection(root, "strings", strings_, skipped, AcceptString);
  // Loading does not rewrite the file, so skipped values stay on disk until the next save, which
  // writes only what the maps hold.
  if (!skipped.empty()) Log::Error("prefs file " + file_ + ": skipped values of the wrong type: " + skipped);
}

void PrefsStore::MoveAside(const std::string& reason) {
  const std::string base = file_ + ".corrupt-" + std::to_string(std::time(nullptr));
  std::string aside = base;
  int failure = RenameNoReplace(file_, aside);
  // Only a taken name is worth another try, with "-1" up to "-9999" added; any other error ends
  // the loop at once and is reported below.
  for (int n = 1; failure == EEXIST && n < 10000; ++n) {
    aside = base + "-" + std::to_string(n);
    failure = RenameNoReplace(file_, aside);
  }
  if (failure == 0) {
    Log::Error("prefs file " + file_ + " " + reason + "; moved aside to " + aside + ", using defaults");
    return;
  }
  // The damaged file still sits at file_, so from here on Save refuses to write over it.
  keepFile_ = true;
  Log::Error("prefs file " + file_ + " " + reason + "; it cannot be moved aside (" + std::strerror(failure) +
             "), so it is left untouched and defaults are used");
}

int PrefsStore::GetInt(std::string_view key) const {
  auto found = ints_.find(key);
  return found == ints_.end() ? 0 : found->second;
}

float PrefsStore::GetFloat(std::string_view key) const {
  auto found = floats_.find(key);
  return found == floats_.end() ? 0.0f : found->second;
}

std::string PrefsStore::GetString(std::string_view key) const {
  auto found = strings_.find(key);
  return found == strings_.end() ? std::string() : found->second;
}

void PrefsStore::SetInt(std::string_view key, int value) {
  auto found = ints_.find(key);
  // Looks only at the int section. If "volume" is held as the float 1.0, SetInt("volume", 1) finds
  // no int, removes the float, stores the int and saves.
  if (found != ints_.end() && found->second == value) return;
  EraseEverywhere(key);
  ints_.emplace(key, value);
  Changed();
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  // Tested before anything is erased, so a refused value leaves the key's old value in place.
  if (!std::isfinite(value)) {
    Log::Error("prefs: refused to store " + std::to_string(value) + " under \"" + std::string(key) +
               "\": only finite numbers can be saved");
    return;
  }
  auto found = floats_.find(key);
  if (found != floats_.end() && found->second == value) return;
  EraseEverywhere(key);
  floats_.emplace(key, value);
  Changed();
}

void PrefsStore::SetString(std::string_view key, std::string value) {
  auto found = strings_.find(key);
  if (found != strings_.end() && found->second == value) return;
  EraseEverywhere(key);
  strings_.emplace(key, std::move(value));
  Changed();
}

bool PrefsStore::HasKey(std::string_view key) const {
  return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  if (EraseEverywhere(key)) Changed();
}

void PrefsStore::DeleteAll() {
  if (ints_.empty() && floats_.empty() && strings_.empty()) return;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  Changed();
}

bool PrefsStore::EraseEverywhere(std::string_view key) {
  // EraseKey stands to the left of || in the next two lines so that it runs for each section; with
  // `erased` first, a hit would short-circuit and leave the key in the later maps.
  bool erased = EraseKey(ints_, key);
  erased = EraseKey(floats_, key) || erased;
  erased = EraseKey(strings_, key) || erased;
  return erased;
}

std::string PrefsStore::Text() const {
  json root = {{"ints", SectionJson(ints_)}, {"floats", SectionJson(floats_)}, {"strings", SectionJson(strings_)}};
  // The replace handler turns invalid UTF-8 in a key or string into the replacement character; the
  // default handler would throw. The saved text can then differ from the value in memory.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void PrefsStore::Changed() {
  // A protected file takes the Save path even with a writer set, because the refusal and its error
  // line are there.
  if (!writer_ || keepFile_) {
    Save();
    return;
  }
  // Text() runs here, on the calling thread, so the writer gets a finished snapshot and never
  // touches the maps. The completion captures nothing of the store, so it may run after the store
  // is gone.
  writer_->Write(file_, Text(), [](bool ok, const std::string& error) {
    if (!ok) Log::Error("prefs not saved: " + error);
  });
}

bool PrefsStore::Save() {
  if (keepFile_) {
    Log::Error("prefs not saved: " + file_ + " could not be read and is kept as it is");
    return false;
  }
  if (writer_) writer_->Flush();  // what was queued lands first, then this
  std::string error;
  if (WriteFileAtomic(file_, Text(), &error)) return true;
  Log::Error("prefs not saved: " + error);
  return false;
}

}  // namespace engine
