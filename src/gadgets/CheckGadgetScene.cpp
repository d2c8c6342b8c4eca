/*
 * Checks throwing Drag_ObjectMove components in scene data against the body on the same object.
 * EachThrow finds them and pairs each with its Rigidbody2D data; the two public functions differ
 * only in what they report, a missing body or one that is not dynamic.
 */
#include "gadgets/CheckGadgetScene.h"

#include <nlohmann/json.hpp>

#include "gadgets/Drag_ObjectMove.h"
#include "platform/physics/Rigidbody2D.h"

namespace Tarvessa_Mirelow {
namespace {
using engine::ComponentData;
using engine::ObjectData;

// Only a lerp that is present and a true boolean counts. The type is tested before get, which
// would throw on another kind of value.
bool Throws(const ComponentData& c) {
  if (!c.type || !c.node || !c.type->IsA(engine::TypeOf<Drag_ObjectMove>())) return false;
  auto it = c.node->find("lerp");
  return it != c.node->end() && it->is_boolean() && it->get<bool>();
}

// The object's Rigidbody2D data, or nullptr.
const ComponentData* Body(const ObjectData& o) {
  for (const ComponentData& c : o.components)
    if (c.type && c.type->IsA(engine::TypeOf<engine::Rigidbody2D>())) return &c;
  return nullptr;
}

// Calls `found(thrower, body)` for every throwing Drag_ObjectMove.
template <class F>
void EachThrow(const engine::SceneData& data, F&& found) {
  for (const ObjectData& o : data.objects)
    for (const ComponentData& c : o.components)
      if (Throws(c)) found(c, Body(o));
}
}  // namespace

void CheckGadgetScene(const engine::SceneData& data, std::vector<std::string>& out) {
  EachThrow(data, [&](const ComponentData& c, const ComponentData* body) {
    if (!body) out.push_back(data.label + ": " + c.pointer + "/lerp: the throw needs a Rigidbody2D on this object");
  });
}

void WarnGadgetScene(const engine::SceneData& data, std::vector<std::string>& out) {
  EachThrow(data, [&](const ComponentData& c, const ComponentData* body) {
    // A missing body is left to CheckGadgetScene, so one mistake does not give two lines.
    if (!body || !body->node) return;
    auto type = body->node->find("bodyType");
    // A body with no bodyType counts as dynamic, as do "dynamic" and the integer 0; a value such
    // as "static" or 1 brings the warning.
    bool dynamic = type == body->node->end() || (type->is_string() && type->get<std::string>() == "dynamic") ||
                   (type->is_number_integer() && type->get<int>() == 0);
    if (!dynamic)
      out.push_back(data.label + ": " + c.pointer + "/lerp: the throw moves only a dynamic Rigidbody2D, and " +
                    body->pointer + " is not one");
  });
}

}  // namespace Tarvessa_Mirelow
