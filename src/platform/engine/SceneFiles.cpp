/*
 * Turns scene and template names into JSON files under the assets root and hands their text to
 * ParseScene. The parser gets Source(), which calls back into Template(), so reading one file can
 * read others nested inside it. Three maps hold scenes, good templates and the messages of bad
 * ones. All three belong to the root named in readFrom_ and are dropped together when that root
 * changes.
 */
#include "platform/engine/SceneFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/engine/SceneLimits.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Resources.h"

namespace engine {

// An empty path means the name was refused; HasScene, Read, ReadScene and Template each test for
// it before touching the disk.
std::string SceneFiles::PathOf(const char* folder, std::string_view name) const {
  if (RefuseFileName(name)) return "";
  return *root_ + "/" + folder + "/" + std::string(name) + ".json";
}

bool SceneFiles::HasScene(std::string_view name) const {
  std::string path = ScenePath(name);
  // With an error code passed in, a failed lookup gives false instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<SceneData> SceneFiles::Read(const char* folder, std::string_view name, bool isTemplate,
                                             std::vector<std::string>* problems) {
  std::string path = PathOf(folder, name);
  std::string why;
  // For a refused name nothing is read and `why` stays empty, so the message below shows the bare
  // name without a reason.
  auto text = path.empty() ? std::nullopt : ReadRegularFile(path, Limits().maxFileBytes, &why);
  if (!text) {
    problems->push_back((path.empty() ? std::string(name) : path) + ": cannot read the " +
                        (isTemplate ? "template" : "scene") + " file" + (why.empty() ? "" : ": " + why));
    return nullptr;
  }
  return ParseScene(*text, std::string(name), path, isTemplate, Source(), problems);
}

// Both times are folded into nanoseconds: 5 s and 20 ns become 5000000020. The change time also
// catches an edit after which the modification time was set back.
bool SceneFiles::StampOf(const std::string& path, Stamp* out) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  *out = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
          static_cast<unsigned long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          static_cast<long long>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
  return true;
}

std::shared_ptr<const SceneData> SceneFiles::ReadScene(std::string_view name, std::vector<std::string>* problems) {
  if (readFrom_ != *root_) Clear();
  Stamp stamp;
  std::string path = ScenePath(name);
  // Stamped before the read: if the file changes in between, the kept stamp is the older one, so
  // the next call sees a difference and reads again.
  bool stamped = !path.empty() && StampOf(path, &stamp);
  if (auto it = scenes_.find(name); it != scenes_.end()) {
    const Kept& kept = it->second;
    // Limits are part of the match because the same bytes may pass under one set and fail under
    // another.
    if (stamped && kept.stamp == stamp && kept.limits == Limits()) return kept.data;
    scenes_.erase(it);
  }
  // The caller's list may already hold lines, so only growth past this count marks this scene as
  // bad.
  size_t before = problems->size();
  auto data = Read("scenes", name, false, problems);
  // Kept only when clean: a problem may come from another file (a template) that
  // is mended without this one changing.
  if (data && stamped && problems->size() == before) scenes_[std::string(name)] = {stamp, Limits(), data};
  return data;
}

std::shared_ptr<SceneData> SceneFiles::ReadTemplate(std::string_view name, std::vector<std::string>* problems) {
  return Read("templates", name, true, problems);
}

std::shared_ptr<const SceneData> SceneFiles::Template(std::string_view name, std::string* problem) {
  if (readFrom_ != *root_) Clear();  // the assets root moved since: what was read is another folder's
  // A null entry is a template still being parsed. If A includes B and B includes A, the second
  // lookup of A lands here instead of recursing forever.
  if (auto it = templates_.find(name); it != templates_.end()) {
    if (!it->second) *problem = "template \"" + std::string(name) + "\" includes itself";
    return it->second;
  }
  if (auto it = badTemplates_.find(name); it != badTemplates_.end()) {
    *problem = it->second;
    return nullptr;
  }
  std::string path = PathOf("templates", name);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    *problem = "no object or template \"" + std::string(name) + "\"";
    return nullptr;
  }
  // Must be set before ReadTemplate, whose parse can come back to Template() with this same name.
  templates_[std::string(name)] = nullptr;  // in progress: a template that copies itself
  std::vector<std::string> problems;
  auto data = ReadTemplate(name, &problems);
  if (!data || !problems.empty()) {
    // Without this the in-progress mark would stay, and later lookups would wrongly report that
    // the template includes itself.
    templates_.erase(templates_.find(name));
    *problem = "template \"" + std::string(name) + "\" has problems: " + problems.front();
    // Later lookups repeat this message without reading the file, until Clear(). A missing file is
    // not remembered, so one added later is found.
    badTemplates_[std::string(name)] = *problem;
    return nullptr;
  }
  templates_[std::string(name)] = data;
  return data;
}

TemplateSource SceneFiles::Source() {
  // The returned function holds `this`, so it must not be used after this SceneFiles is gone.
  return [this](std::string_view name, std::string* problem) { return Template(name, problem); };
}

void SceneFiles::Clear() {
  templates_.clear();
  badTemplates_.clear();
  scenes_.clear();
  readFrom_ = *root_;
}

}  // namespace engine
