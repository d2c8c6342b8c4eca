#pragma once
// Scene and template files under the assets folder: a scene name goes
// World -> SceneFiles (read) -> ParseScene (parse, check) -> BuildScene (objects).
//   ASSETS/scenes/NAME.json     a scene; its name is the file's name
//   ASSETS/templates/NAME.json  a template: one object that copies are made of
// Templates are parsed and checked once and then shared. A scene file read without
// problems is kept with its file's identity (device, inode, size, change times):
// reading it again while those stay the same returns the same data, unread.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneData.h"
#include "platform/engine/SceneLimits.h"

namespace engine {

class SceneFiles {
 public:
  explicit SceneFiles(const std::string* assetsRoot) : root_(assetsRoot) {}
  // "ASSETS/scenes/NAME.json", or "" when the name cannot be a scene's.
  std::string ScenePath(std::string_view name) const { return PathOf("scenes", name); }
  // "ASSETS/FOLDER/NAME.json", or "" when the name cannot be a file's.
  std::string PathOf(const char* folder, std::string_view name) const;
  // Whether the scene's file is there to read.
  bool HasScene(std::string_view name) const;
  // Reads, parses and checks a scene file; problems say what is wrong (and
  // include the file missing). Null only when the file cannot be read.
  std::shared_ptr<const SceneData> ReadScene(std::string_view name, std::vector<std::string>* problems);
  // Reads, parses and checks a template file, every time, with all its problems.
  std::shared_ptr<SceneData> ReadTemplate(std::string_view name, std::vector<std::string>* problems);
  // A template file, parsed and checked once; null with `problem` set when absent or bad.
  std::shared_ptr<const SceneData> Template(std::string_view name, std::string* problem);
  // Template lookups for the checks and builds of scene data.
  TemplateSource Source();
  // Forgets every scene and template read so far (the files may have changed).
  void Clear();

 private:
  // What identifies one version of a file without reading it.
  struct Stamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  struct Kept {
    Stamp stamp;
    SceneLimits limits;
    std::shared_ptr<const SceneData> data;
  };
  static bool StampOf(const std::string& path, Stamp* out);

  std::shared_ptr<SceneData> Read(const char* folder, std::string_view name, bool isTemplate,
                                  std::vector<std::string>* problems);

  const std::string* root_;
  std::string readFrom_;  // the root the templates were read from
  std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> badTemplates_;
  std::map<std::string, Kept, std::less<>> scenes_;
};

}  // namespace engine
