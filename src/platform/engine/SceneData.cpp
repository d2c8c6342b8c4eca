/*
 * Turns JSON text into a flat list of objects linked by index, and collects problem lines along
 * the way. ParseScene drives it: Reader fills the list in a first pass, then the component fields
 * are checked once the list is complete, so a path may name an object that comes later in the
 * file. A bad value is reported and reading goes on where it can, so one load shows many problems.
 * Components keep raw pointers into the parsed document, which the scene data holds.
 */
#include "platform/engine/SceneData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLimits.h"
#include "platform/engine/SceneValue.h"

namespace engine {
namespace {
using nlohmann::json;

struct Reader {
  SceneData& data;
  std::vector<std::string>& problems;
  bool full = false;

  void Problem(const std::string& pointer, std::string_view message) {
    problems.push_back(ProblemLine(data.label, pointer, message));
  }

  // Leaves `out` untouched when the key is absent or its value is bad, so the defaults (scale 1,
  // 1, 1) stand. A wrong shape gives one problem for the whole value, a number out of range one
  // per element.
  void ReadVec(const json& node, const char* key, const std::string& ptr, Vec3* out) {
    auto it = node.find(key);
    if (it == node.end()) return;
    float v[3];
    bool shaped = it->is_array() && it->size() == 3;
    for (size_t i = 0; shaped && i < 3; ++i) shaped = (*it)[i].is_number();
    if (!shaped) return Problem(ptr + "/" + key, "expected 3 numbers");
    bool fits = true;
    for (size_t i = 0; i < 3; ++i)
      if (!IsFloat((*it)[i])) {
        Problem(ptr + "/" + key + PointerStep(i), "number out of range");
        fits = false;
      }
    if (fits && detail::ReadNumbers(*it, 3, v)) *out = {v[0], v[1], v[2]};
  }

  // A bad component is reported and left out, and the loop goes on. Later components keep their
  // file position in `pointer` even when their place in `components` has shifted.
  void ReadComponents(const json& list, const std::string& ptr, ObjectData& o) {
    if (!list.is_array()) return Problem(ptr, "expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string cp = ptr + "/" + std::to_string(i);
      const json& c = list[i];
      if (!c.is_object()) {
        Problem(cp, "expected a component object");
        continue;
      }
      auto type = c.find("type");
      if (type == c.end()) {
        Problem(cp, "missing \"type\"");
        continue;
      }
      if (!type->is_string()) {
        Problem(cp + "/type", "expected a string");
        continue;
      }
      const TypeInfo* info = TypeRegistry::Get().Find(type->get_ref<const std::string&>());
      // A registered type that has no `create` is refused just like an unregistered name.
      if (!info || !info->create) {
        Problem(cp + "/type", "unknown type \"" + type->get<std::string>() + "\"" + NearestType(type->get_ref<const std::string&>(), false));
        continue;
      }
      ComponentData cd;
      cd.type = info;
      cd.node = &c;
      cd.pointer = cp;
      if (auto en = c.find("enabled"); en != c.end()) {
        if (en->is_boolean()) cd.enabled = en->get<bool>();
        else Problem(cp + "/enabled", "expected true or false");
      }
      o.components.push_back(std::move(cd));
    }
  }

  // False once the file holds more objects than a scene may make (reported once).
  bool Room(const std::string& ptr) {
    // Tested before the object is added: with a limit of 100, indices 0 to 99 pass and the next
    // object is refused.
    if (data.objects.size() < size_t(Limits().maxObjects)) return true;
    if (!full) Problem(ptr, "more than " + std::to_string(Limits().maxObjects) + " objects (the limit of one scene)");
    full = true;
    return false;
  }

  // Adds the object before its children, which gives the depth-first order that SubtreeEnd relies
  // on. Roots have depth 0, so a limit of 2 allows a root, its children and its grandchildren. A
  // refused object takes its whole subtree with it.
  void ReadObject(const json& node, const std::string& ptr, int parent, int depth) {
    if (!node.is_object()) return Problem(ptr, "expected an object");
    if (depth > Limits().maxDepth)
      return Problem(ptr, "children nested deeper than " + std::to_string(Limits().maxDepth) + " levels");
    if (!Room(ptr)) return;
    int index = int(data.objects.size());
    data.objects.emplace_back();
    data.objects[index].pointer = ptr;
    data.objects[index].parent = parent;
    if (parent >= 0) data.objects[parent].children.push_back(index);
    else data.roots.push_back(index);
    // Valid only until the children are read: the recursion grows `objects`, which may move its
    // elements. That is why the children come last and get `index` rather than this reference.
    ObjectData& o = data.objects[index];
    o.name = "Object";
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key == "name") {
        if (it->is_string()) o.name = it->get<std::string>();
        else Problem(ptr + "/name", "expected a string");
      } else if (key == "active") {
        if (it->is_boolean()) o.active = it->get<bool>();
        else Problem(ptr + "/active", "expected true or false");
      } else if (key != "position" && key != "rotation" && key != "scale" && key != "components" &&
                 key != "children") {
        Problem(ptr + PointerStep(key), "unknown key (an object has name, active, position, rotation, "
                                         "scale, components, children)");
      }
    }
    // FindPath splits at each '/', so an object with one in its name could not be reached by path.
    if (o.name.find('/') != std::string::npos) Problem(ptr + "/name", "a name cannot contain '/'");
    ReadVec(node, "position", ptr, &o.position);
    ReadVec(node, "rotation", ptr, &o.rotation);
    ReadVec(node, "scale", ptr, &o.scale);
    if (auto c = node.find("components"); c != node.end()) ReadComponents(*c, ptr + "/components", o);
    if (auto ch = node.find("children"); ch != node.end()) {
      if (!ch->is_array()) return Problem(ptr + "/children", "expected a list of objects");
      for (size_t i = 0; i < ch->size(); ++i)
        ReadObject((*ch)[i], ptr + "/children/" + std::to_string(i), index, depth + 1);
    }
  }
};

// Built on first use, so a check can be added during static initialisation in any order.
std::vector<SceneCheck>& SceneChecks() {
  static std::vector<SceneCheck> checks;
  return checks;
}

}  // namespace

void AddSceneCheck(SceneCheck check) {
  auto& checks = SceneChecks();
  if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

// Goes down one level per name: "Door/Light" finds Door among the roots, then Light among its
// children. Among siblings of the same name the first in the file wins, with no going back: if the
// first of two Doors has no Light, the result is -1.
int SceneData::FindPath(std::string_view path) const {
  const std::vector<int>* level = &roots;
  int found = -1;
  while (true) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    found = -1;
    for (int i : *level)
      if (objects[i].name == name) {
        found = i;
        break;
      }
    if (found < 0 || slash == std::string_view::npos) return found;
    level = &objects[found].children;
    path = path.substr(slash + 1);
  }
}

// Climbs the parent links to the root, whose parent is -1, putting each name in front.
std::string SceneData::PathOf(int index) const {
  std::string path = objects[index].name;
  for (int p = objects[index].parent; p >= 0; p = objects[p].parent) path = objects[p].name + "/" + path;
  return path;
}

// Follows the last child down to a leaf. If 0 has children 1 and 2, and 2 has child 3, the walk
// goes 0, 2, 3, so the subtree is 0 to 3. A leaf returns its own index.
int SceneData::SubtreeEnd(int index) const {
  int end = index;
  while (!objects[end].children.empty()) end = objects[end].children.back();
  return end;
}

GameObject* ApplyContext::Object(std::string_view path) const {
  int i = data.FindPath(path);
  return i < 0 ? nullptr : objectAt(i);
}

std::shared_ptr<SceneData> ParseScene(std::string_view text, std::string name, std::string label, bool isTemplate,
                                      const TemplateSource& templates, std::vector<std::string>* problems) {
  auto data = std::make_shared<SceneData>();
  data->name = std::move(name);
  data->label = std::move(label);
  data->isTemplate = isTemplate;
  std::vector<std::string> local;
  // With a null `problems` the lines go to `local`, so the counting below works either way.
  Reader reader{*data, problems ? *problems : local};
  // The caller's list may already hold lines from other files; only those added after this point
  // count against this one.
  const size_t start = reader.problems.size();
  auto doc = std::make_shared<json>();
  if (std::string why; !ParseJson(text, doc.get(), &why)) {
    // Text that does not parse leaves data with no objects and a null `doc`.
    reader.problems.push_back(data->label + ": " + why);
    return data;
  }
  // Component nodes point into this document, so it must live as long as the data and must not be
  // edited.
  data->doc = doc;
  // Pass 1: the objects and their components' types.
  if (isTemplate) {
    // A template's document is itself the root object, so its pointer is empty and its first child
    // is "/children/0".
    reader.ReadObject(*doc, "", -1, 0);
  } else if (!doc->is_object() || !doc->contains("objects")) {
    reader.Problem("", "expected an object with \"objects\"");
  } else {
    // "generated" says which script wrote the file and from what; the game does not read it.
    for (auto it = doc->begin(); it != doc->end(); ++it)
      if (it.key() == "generated") {
        if (!it->is_string()) reader.Problem("/generated", "expected a text (which script wrote this file)");
      } else if (it.key() != "objects") {
        reader.Problem(PointerStep(it.key()), "unknown key (a scene has objects, and generated)");
      }
    const json& objects = (*doc)["objects"];
    if (!objects.is_array()) {
      reader.Problem("/objects", "expected a list of objects");
    } else {
      // Capped, so an oversized list cannot reserve more than the limit. Nested objects are not
      // counted here, so the vector may still grow.
      data->objects.reserve(std::min(objects.size(), size_t(Limits().maxObjects)));
      for (size_t i = 0; i < objects.size(); ++i) reader.ReadObject(objects[i], "/objects/" + std::to_string(i), -1, 0);
    }
  }
  // Pass 2: every field, path and binding against that data.
  CheckContext ctx(*data, reader.problems, templates);
  for (const ObjectData& o : data->objects)
    for (const ComponentData& c : o.components) {
      ctx.pointer = c.pointer;
      ctx.component = &c;
      detail::CheckFields(*c.node, ctx, *c.type, true);
    }
  // The scene checks judge values the fields accepted.
  if (reader.problems.size() == start)
    for (SceneCheck check : SceneChecks()) check(*data, templates, reader.problems);
  return data;
}

}  // namespace engine
