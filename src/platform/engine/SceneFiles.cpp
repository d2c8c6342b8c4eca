#include "platform/engine/SceneFiles.h"

#include <filesystem>
#include <optional>

#include "platform/store/AtomicFile.h"
#include "platform/store/Resources.h"

namespace engine {

std::string SceneFiles::PathOf(const char* folder, std::string_view name) const {
  if (RefuseFileName(name)) return "";
  return *root_ + "/" + folder + "/" + std::string(name) + ".json";
}

bool SceneFiles::HasScene(std::string_view name) const {
  std::string path = ScenePath(name);
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<SceneData> SceneFiles::Read(const char* folder, std::string_view name, bool isTemplate,
                                             std::vector<std::string>* problems) {
  std::string path = PathOf(folder, name);
  auto text = path.empty() ? std::nullopt : ReadFile(path);
  if (!text) {
    problems->push_back((path.empty() ? std::string(name) : path) + ": cannot read the " +
                        (isTemplate ? "template" : "scene") + " file");
    return nullptr;
  }
  return ParseScene(*text, std::string(name), path, isTemplate, Source(), problems);
}

std::shared_ptr<SceneData> SceneFiles::ReadScene(std::string_view name, std::vector<std::string>* problems) {
  return Read("scenes", name, false, problems);
}

std::shared_ptr<SceneData> SceneFiles::ReadTemplate(std::string_view name, std::vector<std::string>* problems) {
  return Read("templates", name, true, problems);
}

std::shared_ptr<const SceneData> SceneFiles::Template(std::string_view name, std::string* problem) {
  if (readFrom_ != *root_) {  // the assets root moved since: what was read is another folder's
    Clear();
    readFrom_ = *root_;
  }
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
  templates_[std::string(name)] = nullptr;  // in progress: a template that copies itself
  std::vector<std::string> problems;
  auto data = ReadTemplate(name, &problems);
  if (!data || !problems.empty()) {
    templates_.erase(templates_.find(name));
    *problem = "template \"" + std::string(name) + "\" has problems: " + problems.front();
    badTemplates_[std::string(name)] = *problem;
    return nullptr;
  }
  templates_[std::string(name)] = data;
  return data;
}

TemplateSource SceneFiles::Source() {
  return [this](std::string_view name, std::string* problem) { return Template(name, problem); };
}

void SceneFiles::Clear() {
  templates_.clear();
  badTemplates_.clear();
}

}  // namespace engine
