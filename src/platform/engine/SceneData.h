#pragma once
// Scene data: a scene or template file parsed and checked, before any object exists.
//
// ParseScene runs the first two passes: it reads the JSON into plain data, then
// checks every field, path and binding against that data, then the scene checks. Each problem is one line
//   FILE: /objects/3/components/1/destination: expected 3 numbers
// and a file with problems must not be instantiated. Instantiate (SceneBuilder.h, Template.h)
// runs the third pass.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "platform/engine/Reflect.h"
#include "platform/store/JsonCheck.h"

namespace engine {

struct ComponentData {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  const nlohmann::json* node = nullptr;
  std::string pointer;  // "/objects/0/components/1"
};

struct ObjectData {
  std::string name;
  bool active = true;
  Vec3 position, rotation, scale{1, 1, 1};
  int parent = -1;
  std::vector<int> children;
  std::vector<ComponentData> components;
  std::string pointer;  // "/objects/0/children/2"
};

struct SceneData {
  std::string name;   // the scene's (or template's) name
  std::string label;  // the file, as problem lines show it
  bool isTemplate = false;
  std::shared_ptr<const nlohmann::json> doc;  // the parsed file, which `node`s point into
  std::vector<ObjectData> objects;  // depth first, in file order
  std::vector<int> roots;
  mutable bool hasSceneCopies = false;  // a field copies one of this scene's objects

  // The object at a path of names from the roots ("Door/Light"; a template's paths
  // start with its root's name), or -1.
  int FindPath(std::string_view path) const;
  // The path of names from the roots to object `index` (FindPath's inverse).
  std::string PathOf(int index) const;
  // The last index of the subtree rooted at `index` (objects are depth first).
  int SubtreeEnd(int index) const;
};

// Finds template files (ASSETS/templates/NAME.json), parsed and checked once.
using TemplateSource = std::function<std::shared_ptr<const SceneData>(std::string_view name, std::string* problem)>;

// Where a codec's Check reports: problem lines at the value's JSON pointer.
struct CheckContext : JsonProblems {
  CheckContext(const SceneData& d, std::vector<std::string>& lines, TemplateSource t = {})
      : JsonProblems{d.label, lines, {}}, data(d), templates(std::move(t)) {}
  const SceneData& data;
  TemplateSource templates;
  const ComponentData* component = nullptr;
};

class GameObject;
class Component;

struct ApplyContext {
  const SceneData& data;
  std::shared_ptr<const SceneData> owner;  // keeps `data` alive for copies
  std::function<GameObject*(int index)> objectAt;
  TemplateSource templates;
  Component* component = nullptr;
  GameObject* Object(std::string_view path) const;
};

// A check over scene data whose fields all passed, run by every load and by the
// lint: values no field check can judge alone (a shape's outline, a pool's size
// against the limits). Appends problem lines "FILE: /json/pointer: message".
using SceneCheck = void (*)(const SceneData& data, const TemplateSource& templates, std::vector<std::string>& problems);
// Adds a check (once: adding it again does nothing). Folders add theirs when they
// register their types.
void AddSceneCheck(SceneCheck check);

// Parses and checks a scene (or, with `isTemplate`, a template: one object).
// Returns the data even when there are problems (lint wants them all).
std::shared_ptr<SceneData> ParseScene(std::string_view text, std::string name, std::string label,
                                      bool isTemplate, const TemplateSource& templates,
                                      std::vector<std::string>* problems);

}  // namespace engine
