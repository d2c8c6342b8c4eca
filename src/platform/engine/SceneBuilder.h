#pragma once
// The third pass of loading: objects from checked scene data. Also reads scene and
// template files from the assets folder, keeping parsed templates for reuse.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace engine {

class Scene;
class World;
class GameObject;
class Transform;

class SceneCache {
 public:
  explicit SceneCache(const std::string* assetsRoot) : root_(assetsRoot) {}
  // "ASSETS/scenes/NAME.json", or "" when the name cannot be a scene's.
  std::string ScenePath(std::string_view name) const;
  // Reads, parses and checks a scene file; problems say what is wrong (and
  // include the file missing). Null only when the file cannot be read.
  std::shared_ptr<SceneData> ReadScene(std::string_view name, std::vector<std::string>* problems);
  // A template file, parsed and checked once; null with `problem` set when absent or bad.
  std::shared_ptr<const SceneData> Template(std::string_view name, std::string* problem);
  TemplateSource Source();
  // Forgets every template read, so the next use reads the file again.
  void Clear() {
    templates_.clear();
    badTemplates_.clear();
  }

 private:
  const std::string* root_;
  std::string readFrom_;  // the root the templates were read from
  std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> badTemplates_;
};

// Fills `scene` from `data` (which must have no problems): creates every object,
// sets fields, resolves references, wires events, then wakes the objects.
void BuildScene(const std::shared_ptr<const SceneData>& data, Scene* scene, const TemplateSource& templates);

// Copies the subtree at `index` of `data` into `scene` under `parent`. References
// inside the subtree go to the copy; others to `outside(index)` (may be null).
GameObject* BuildCopy(const std::shared_ptr<const SceneData>& data, int index, Scene* scene, Transform* parent,
                      const std::function<GameObject*(int)>& outside, const TemplateSource& templates);

}  // namespace engine
