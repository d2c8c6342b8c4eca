#pragma once
// A value parsed from a file, read the first time it is asked for and kept for the
// rest of the run, one for each key (an assets folder). A missing file gives the
// value as made; one that cannot be read or parsed logs its problems once and
// gives the value as made.
//   static std::map<std::string, StageList, std::less<>> kept;
//   const StageList& list = ReadOnce(kept, root, root + "/stages.json", &StageList::Parse);
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {

template <class T>
T& ReadOnce(std::map<std::string, T, std::less<>>& kept, const std::string& key, const std::string& path,
            bool (*parse)(std::string_view label, std::string_view text, T* out, std::vector<std::string>* problems)) {
  auto found = kept.find(key);
  if (found != kept.end()) return found->second;
  T& value = kept[key];
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return value;
  std::optional<std::string> text = ReadFile(path);
  std::vector<std::string> problems;
  if (!text) problems.push_back(path + ": cannot be read");
  else parse(path, *text, &value, &problems);
  for (const auto& p : problems) Log::Error(p);
  return value;
}

}  // namespace engine
