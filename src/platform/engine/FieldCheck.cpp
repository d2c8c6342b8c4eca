#include "platform/engine/FieldCheck.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/SceneData.h"

namespace engine {
namespace {
using nlohmann::json;

std::string Number(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}

bool IsCollection(FieldShape s) { return s == FieldShape::List || s == FieldShape::Text || s == FieldShape::Curve; }
bool IsNumeric(FieldShape s) { return s == FieldShape::Number || s == FieldShape::Numbers; }

std::string BoundsProblem(const FieldNeeds& n, const FieldValue& v) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  bool tooLow = n.lowExclusive ? v.low <= n.low : v.low < n.low;
  if (!tooLow && v.high <= n.high) return "";
  if (n.low != -kNone && n.high != kNone) return "must be from " + Number(n.low) + " to " + Number(n.high);
  if (n.high != kNone) return "must be " + Number(n.high) + " or less";
  return n.lowExclusive ? "must be greater than " + Number(n.low) : "must be " + Number(n.low) + " or more";
}

// The value scene data gives a field; false when the lint leaves it to the loader
// (a value of the wrong kind is the loader's problem).
bool DataValue(const FieldInfo& f, const json* v, FieldValue* out) {
  if (!v || v->is_null()) return true;
  out->given = true;
  switch (f.shape) {
    case FieldShape::Number:
      if (!v->is_number()) return false;
      out->low = out->high = v->get<double>();
      return true;
    case FieldShape::Numbers:
      if (!v->is_array() || v->empty()) return false;
      out->low = std::numeric_limits<double>::infinity();
      out->high = -out->low;
      for (const json& n : *v) {
        if (!n.is_number()) return false;
        out->low = std::min(out->low, n.get<double>());
        out->high = std::max(out->high, n.get<double>());
      }
      return true;
    case FieldShape::List:
      if (!v->is_array()) return false;
      out->count = v->size();
      for (size_t i = 0; i < v->size() && out->unsetEntry < 0; ++i)
        if ((*v)[i].is_null()) out->unsetEntry = int(i);
      return true;
    case FieldShape::Text:
      if (!v->is_string()) return false;
      out->count = v->get_ref<const std::string&>().size();
      return true;
    case FieldShape::Curve: {
      if (!v->is_object()) return false;
      auto keys = v->find("keys");
      out->count = keys != v->end() && keys->is_array() ? keys->size() : 0;
      return true;
    }
    default:
      return true;
  }
}
}  // namespace

std::string FieldProblem(const FieldInfo& field, const FieldValue& value, int* entry) {
  const FieldNeeds& n = field.needs;
  *entry = -1;
  if (!value.given) return n.required ? "not set" : "";
  if (IsCollection(field.shape)) {
    if (n.required && value.count == 0) return "empty";
    if (value.count < n.minCount) return "needs at least " + std::to_string(n.minCount) + " entries";
    if (n.required && value.unsetEntry >= 0) {
      *entry = value.unsetEntry;
      return "not set";
    }
  }
  if (IsNumeric(field.shape)) return BoundsProblem(n, value);
  return "";
}

void CheckFieldNeeds(const SceneData& data, std::vector<std::string>& out) {
  for (const ObjectData& object : data.objects) {
    for (const ComponentData& c : object.components) {
      if (!c.type || !c.node || !c.node->is_object()) continue;
      for (const FieldInfo& f : c.type->fields) {
        if (!f.needs.any()) continue;
        auto it = c.node->find(f.name);
        FieldValue value;
        if (!DataValue(f, it == c.node->end() ? nullptr : &*it, &value)) continue;
        int entry;
        std::string problem = FieldProblem(f, value, &entry);
        if (problem.empty()) continue;
        std::string at = c.pointer + "/" + f.name;
        if (entry >= 0) at += PointerStep(size_t(entry));
        // A curve's entries are its keys: point at them.
        if (f.shape == FieldShape::Curve && value.given && it->contains("keys")) at += "/keys";
        out.push_back(data.label + ": " + at + ": " + problem);
      }
    }
  }
}

bool CheckFields(const Component& c) {
  const TypeInfo& type = c.type();
  void* self = type.self(const_cast<Component*>(&c));
  bool ok = true;
  for (size_t i = 0; i < type.fields.size(); ++i) {
    const FieldInfo& f = type.fields[i];
    if (!f.needs.any()) continue;
    int entry;
    std::string problem = FieldProblem(f, f.read(f.address(self)), &entry);
    if (problem.empty()) continue;
    ok = false;
    if (c.reportedFields_.size() < type.fields.size()) c.reportedFields_.resize(type.fields.size());
    if (c.reportedFields_[i]) continue;
    c.reportedFields_[i] = true;
    LogError(c, entry < 0 ? f.name : f.name + "[" + std::to_string(entry) + "]", problem);
  }
  return ok;
}

}  // namespace engine
