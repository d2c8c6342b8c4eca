/*
 * Judges the field facts declared through Reflect in one place, FieldProblem, and feeds it from
 * two sides. CheckFieldNeeds walks scene data: CheckData turns JSON into a FieldValue with
 * DataValue and appends each problem to a list. CheckFields walks a live component: CheckLive
 * reads the fields through their FieldInfo and logs through FieldReport. Both walks descend into
 * record fields, extending the path as they go.
 */
#include "platform/engine/FieldCheck.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/SceneData.h"
#include "platform/store/JsonCheck.h"

namespace engine {
namespace {
using nlohmann::json;

// The pieces joined (built by appending: g++ 12 warns falsely on "text" + string).
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

// %g keeps six significant digits, so a bound of 1234567 prints as 1.23457e+06; the longest such
// text fits the buffer.
std::string Number(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}

// "[2]" after a list's member name, "" for no entry.
std::string Entry(int index) { return index < 0 ? "" : Join({"[", std::to_string(index), "]"}); }

bool IsCollection(FieldShape s) { return s == FieldShape::List || s == FieldShape::Text || s == FieldShape::Curve; }
bool IsNumeric(FieldShape s) { return s == FieldShape::Number || s == FieldShape::Numbers; }

// For a vector, low and high are its least and greatest components, so one bad component fails it:
// Range(1, 5) on (0.5, 3) gives "must be from 1 to 5".
std::string BoundsProblem(const FieldNeeds& n, const FieldValue& v) {
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  bool tooLow = n.lowExclusive ? v.low <= n.low : v.low < n.low;
  // Read once, since High() may call a function: the test and the message then use the same bound.
  double high = n.High();
  // A NaN number fails this comparison, so it is reported rather than passed.
  if (!tooLow && v.high <= high) return "";
  if (n.low != -kUnbounded && high != kUnbounded) return Join({"must be from ", Number(n.low), " to ", Number(high)});
  if (high != kUnbounded) return Join({"must be ", Number(high), " or less"});
  if (n.lowExclusive) return Join({"must be greater than ", Number(n.low)});
  return Join({"must be ", Number(n.low), " or more"});
}

// The value scene data gives a field; false when the lint leaves it to the loader
// (a value of the wrong kind is the loader's problem).
bool DataValue(const FieldInfo& f, const json* v, FieldValue* out) {
  // True with `given` still false lets FieldProblem report a required field as "not set".
  if (!v || v->is_null()) return true;
  out->given = true;
  switch (f.shape) {
    case FieldShape::Number:
      if (!v->is_number()) return false;
      out->low = out->high = v->get<double>();
      return true;
    case FieldShape::Numbers:
      // An empty array would leave low at infinity and high at minus infinity, which are not real
      // values to judge.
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
      // Text is counted in bytes, not characters.
      out->count = v->get_ref<const std::string&>().size();
      return true;
    case FieldShape::Curve: {
      if (!v->is_object()) return false;
      auto keys = v->find("keys");
      // A curve without a "keys" array counts as having no entries, so a required one reads
      // "empty".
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
  // An optional field left out of the data passes whatever its other facts say. A live list, text
  // or curve without entries also reads as not given, so it is "not set" here, where [] in data
  // goes on to "empty".
  if (!value.given) return n.required ? "not set" : "";
  if (IsCollection(field.shape)) {
    if (n.required && value.count == 0) return "empty";
    if (value.count < n.minCount) return Join({"needs at least ", std::to_string(n.minCount), " entries"});
    if (n.required && value.unsetEntry >= 0) {
      *entry = value.unsetEntry;
      return "not set";
    }
  }
  if (IsNumeric(field.shape)) return BoundsProblem(n, value);
  return "";
}

// Logs a member's problem the first time it is found on a component.
struct FieldReport {
  static void Once(const Component& c, const std::string& member, const std::string& problem) {
    auto& done = c.reportedFields_;
    // The key is the whole path, such as slots[2].target, so the same field in two records is
    // logged for each, but a later, different problem on one path is not.
    if (std::find(done.begin(), done.end(), member) != done.end()) return;
    done.push_back(member);
    LogError(c, member, problem);
  }
};

namespace {
// The lint of one object of data (a component, or a record inside one) of `type`.
void CheckData(const TypeInfo& type, const json& node, const std::string& at, const std::string& label,
               std::vector<std::string>& out) {
  for (const FieldInfo& f : type.fields) {
    auto it = node.find(f.name);
    const json* v = it == node.end() ? nullptr : &*it;
    std::string here = at + PointerStep(f.name);
    FieldValue value;
    if (f.needs.any() && DataValue(f, v, &value)) {
      int entry;
      std::string problem = FieldProblem(f, value, &entry);
      std::string where = here;
      if (entry >= 0) where += PointerStep(size_t(entry));
      // A curve's entries are its keys: point at them.
      if (f.shape == FieldShape::Curve && value.given && v->contains("keys")) where += "/keys";
      if (!problem.empty()) out.push_back(Join({label, ": ", where, ": ", problem}));
    }
    // Records are entered even when the field itself declares no fact, since their own fields may.
    if (!f.record || !v) continue;
    if (v->is_object()) CheckData(f.record(), *v, here, label, out);
    // The is_array test is needed because size() of a JSON object counts its members.
    for (size_t i = 0; v->is_array() && i < v->size(); ++i)
      if ((*v)[i].is_object()) CheckData(f.record(), (*v)[i], here + PointerStep(i), label, out);
  }
}

// The run-time check of `self` of `type` (the component, or a record inside it);
// `prefix` names where it sits ("" or "slots[2].").
bool CheckLive(const Component& c, const TypeInfo& type, void* self, const std::string& prefix) {
  // TypeOf sets this flag for facts in nested records too, so skipping here misses none.
  if (!type.checksFields) return true;
  bool ok = true;
  for (const FieldInfo& f : type.fields) {
    void* field = f.address(self);
    if (f.needs.any()) {
      int entry;
      std::string problem = FieldProblem(f, f.read(field), &entry);
      if (!problem.empty()) {
        ok = false;
        std::string member = Join({prefix, f.name, Entry(entry)});
        FieldReport::Once(c, member, problem);
      }
    }
    if (!f.record) continue;
    f.eachRecord(field, [&](const void* record, int index) {
      std::string at = Join({prefix, f.name, Entry(index), "."});
      // The call stands before `&& ok` so that a failed record does not stop later ones from being
      // checked and logged.
      ok = CheckLive(c, f.record(), const_cast<void*>(record), at) && ok;
    });
  }
  return ok;
}
}  // namespace

void CheckFieldNeeds(const SceneData& data, std::vector<std::string>& out) {
  for (const ObjectData& object : data.objects) {
    for (const ComponentData& c : object.components) {
      if (c.type && c.node && c.node->is_object()) CheckData(*c.type, *c.node, c.pointer, data.label, out);
    }
  }
}

bool CheckFields(const Component& c) {
  // self() yields the pointer as the type that the address functions cast back from void*.
  return CheckLive(c, c.type(), c.type().self(const_cast<Component*>(&c)), "");
}

}  // namespace engine
