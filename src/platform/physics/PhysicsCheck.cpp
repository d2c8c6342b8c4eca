/*
 * Checks the physics components of loaded scene data and returns messages, without creating bodies
 * or running a step. One entry point looks across objects for triggers that have no possible
 * partner; the other looks at each component's own fields and at the bindings nested inside it.
 * Both read the raw JSON node next to the component's type, so a field left out of the scene is
 * seen as absent, not as its default. The helpers append to the caller's list, and each message
 * starts with the place of the problem.
 */
#include "platform/physics/PhysicsCheck.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneValue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {
using nlohmann::json;

// Finds a Template field by its codec, not by its name, so it works for any component type. A
// field that is absent or null makes no copies and does not count.
bool MakesCopies(const SceneData& data) {
  for (const ObjectData& o : data.objects)
    for (const ComponentData& c : o.components)
      for (const FieldInfo& f : c.type->fields)
        if (f.codec == &CodecFor<Template>::Get() && c.node->contains(f.name) && !(*c.node)[f.name].is_null())
          return true;
  return false;
}

// An absent or non-boolean isTrigger counts as false, so the pair check passes over that
// component.
bool IsTrigger(const ComponentData& c) {
  auto it = c.node->find("isTrigger");
  return it != c.node->end() && it->is_boolean() && it->get<bool>();
}

bool HasType(const ObjectData& o, const TypeInfo& type) {
  for (const ComponentData& c : o.components)
    if (c.type->IsA(type)) return true;
  return false;
}

// Can the trigger `c` on object `self` meet anything of its kind in this file?
bool CanReport(const SceneData& data, size_t self, const TypeInfo& kind, bool needsBody) {
  // Only 2D pairs need a body. One on this object serves every partner; otherwise the partner's
  // object must have its own.
  bool selfBody = needsBody && HasType(data.objects[self], TypeOf<Rigidbody2D>());
  for (size_t i = 0; i < data.objects.size(); ++i) {
    // Colliders on the same object do not report to each other, so a second collider here is no
    // partner.
    if (i == self || !HasType(data.objects[i], kind)) continue;
    if (!needsBody || selfBody || HasType(data.objects[i], TypeOf<Rigidbody2D>())) return true;
  }
  return false;
}

// An absent field passes. Arrays are tested number by number but give one message: [2, 0] fails
// once, for the whole field. A value that is neither number nor array passes here.
void Positive(const json& node, const char* key, const std::string& at, std::vector<std::string>& out) {
  auto it = node.find(key);
  if (it == node.end()) return;
  bool ok = true;
  if (it->is_number()) ok = it->get<double>() > 0;
  else if (it->is_array())
    for (const json& v : *it) ok = ok && v.is_number() && v.get<double>() > 0;
  if (!ok) out.push_back(at + "/" + key + ": must be greater than 0");
}

// Anything but a pair of floats reads as (0, 0), so the outline check can go on with malformed
// points.
Vec2 ReadVec2(const json& v) {
  if (!v.is_array() || v.size() != 2 || !IsFloat(v[0]) || !IsFloat(v[1])) return {0, 0};
  return {v[0].get<float>(), v[1].get<float>()};
}

// An outline that play would refuse (no area, crossing itself), at the object's own scale.
void CheckOutline(const ObjectData& o, const json& node, const std::string& at, std::vector<std::string>& out) {
  auto points = node.find("points");
  // Outlines under 3 points are left to CheckPhysicsValues, which has its own message for them;
  // going on would report the same fault twice.
  if (points == node.end() || !points->is_array() || points->size() < 3) return;
  std::vector<Vec2> p;
  for (const json& q : *points) p.push_back(ReadVec2(q));
  Vec2 offset = node.contains("offset") ? ReadVec2(node["offset"]) : Vec2{0, 0};
  std::vector<ShapePiece> pieces;
  std::string error;
  // Uses the collider's own Outline, so its rules are not repeated here. The pieces are thrown
  // away; only success and the error text matter.
  if (PolygonCollider2D::Outline(p, offset, {o.scale.x, o.scale.y}, &pieces, &error)) return;
  // The message below adds "/points: " itself, so the 8 characters of the same prefix are cut from
  // the error.
  if (error.rfind("points: ", 0) == 0) error.erase(0, 8);
  out.push_back(at + "/points: " + error);
}

// Every binding below `node` (`at` is its place; grown and restored on the way).
void CheckBindings(const json& node, std::string& at, std::vector<std::string>& out) {
  auto visit = [&](const json& child, const std::string& step) {
    if (!child.is_array() && !child.is_object()) return;
    // One string is shared by the whole walk: each step is appended, then cut back to the old
    // length, so siblings start from the same place. With "a", visiting "b" makes "a/b" and then
    // "a" again.
    size_t size = at.size();
    at += step;
    CheckBindings(child, at, out);
    at.resize(size);
  };
  if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) visit(node[i], PointerStep(i));
    return;
  }
  if (!node.is_object()) return;
  auto component = node.find("component");
  // The test goes by content, wherever the object is nested. An arg that is not a string is not
  // judged here and the walk goes on into the object.
  if (component != node.end() && *component == "Rigidbody2D" && node.value("method", "") == "SetBodyType" &&
      node.contains("arg") && node["arg"].is_string()) {
    auto names = EnumNames(Rigidbody2D::BodyType{});
    std::string arg = node["arg"].get<std::string>();
    if (std::find(names.begin(), names.end(), arg) == names.end())
      out.push_back(at + "/arg: unknown body type \"" + arg + "\" (dynamic, kinematic or static)");
    // A matched binding ends the walk on this branch; its children are not visited.
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it) visit(*it, PointerStep(it.key()));
}
}  // namespace

std::vector<std::string> CheckTriggerPairs(const SceneData& data) {
  std::vector<std::string> out;
  if (MakesCopies(data)) return out;
  for (size_t i = 0; i < data.objects.size(); ++i) {
    for (const ComponentData& c : data.objects[i].components) {
      if (!IsTrigger(c)) continue;
      bool flat = c.type->IsA(TypeOf<Collider2D>());
      if (!flat && !c.type->IsA(TypeOf<Collider>())) continue;
      // flat also serves as needsBody: 2D triggers need a Rigidbody2D on one side, 3D ones just
      // another collider.
      if (CanReport(data, i, flat ? TypeOf<Collider2D>() : TypeOf<Collider>(), flat)) continue;
      std::string why = flat ? "no other 2D collider in this file that it could pair with has a Rigidbody2D"
                             : "there is no other 3D collider in this file";
      out.push_back(data.label + ": " + c.pointer + ": trigger " + c.type->name + " on \"" + data.objects[i].name +
                    "\" can never report: " + why);
    }
  }
  return out;
}

std::vector<std::string> CheckPhysicsValues(const SceneData& data) {
  std::vector<std::string> out;
  for (const ObjectData& o : data.objects) {
    for (const ComponentData& c : o.components) {
      std::string at = data.label + ": " + c.pointer;
      const std::string& t = c.type->name;
      // Types are matched by exact name here, unlike the IsA tests above, so a derived type would
      // not be covered.
      if (t == "Rigidbody2D") Positive(*c.node, "mass", at, out);
      if (t == "BoxCollider2D" || t == "BoxCollider") Positive(*c.node, "size", at, out);
      if (t == "CircleCollider2D" || t == "SphereCollider") Positive(*c.node, "radius", at, out);
      if (t == "PolygonCollider2D" && c.node->contains("points") && (*c.node)["points"].is_array() &&
          (*c.node)["points"].size() < 3)
        out.push_back(at + "/points: need at least 3 points");
      if (t == "PolygonCollider2D") CheckOutline(o, *c.node, at, out);
      // Runs for components of every type, since a SetBodyType binding can sit in the data of a
      // component that has nothing to do with physics.
      CheckBindings(*c.node, at, out);
    }
  }
  return out;
}

}  // namespace engine
