#include <string>

#include "answers/EnglishPad.h"
#include "answers/GaugeBar.h"
#include "answers/GaugeBarKeep.h"
#include "answers/GaugeBarKeepClick.h"
#include "answers/Register.h"

namespace Tarvessa_Mirelow {
namespace {

// Positive: the field (when written, or always when `required`) must be a number
// above 0. NonEmpty: the list must hold at least one entry.
struct FieldRule {
  const engine::TypeInfo& type;
  const char* field;
  bool required;
  bool list;
};

const std::vector<FieldRule>& Rules() {
  using engine::TypeOf;
  static const std::vector<FieldRule> rules = {
      {TypeOf<GaugeBar>(), "maxValue", true, false},
      {TypeOf<GaugeBarKeep>(), "maxTime", false, false},
      {TypeOf<GaugeBarKeepClick>(), "maxValue", false, false},
      {TypeOf<EnglishPad>(), "text", true, true},
  };
  return rules;
}

std::string Problem(const nlohmann::json& node, const FieldRule& r) {
  auto it = node.find(r.field);
  bool unset = it == node.end() || it->is_null();
  if (r.list) {
    if (unset || (it->is_array() && it->empty())) return "empty (" + r.type.name + " needs at least one)";
    return "";
  }
  if (unset) return r.required ? "not set (" + r.type.name + " needs a maximum above 0)" : "";
  if (it->is_number() && !(it->get<double>() > 0)) return "must be greater than 0 (" + r.type.name + " divides by it)";
  return "";
}

// Every binding to NumberPad.NumberInput must pass a key from 0 to 9.
void CheckKeys(const engine::SceneData& data, const engine::ComponentData& c, std::vector<std::string>& out) {
  for (auto field = c.node->begin(); field != c.node->end(); ++field) {
    if (!field->is_array()) continue;
    for (size_t i = 0; i < field->size(); ++i) {
      const nlohmann::json& b = (*field)[i];
      if (!b.is_object() || b.value("component", "") != "NumberPad" || b.value("method", "") != "NumberInput") continue;
      auto arg = b.find("arg");
      if (arg == b.end() || !arg->is_number_integer()) continue;  // the loader reports these
      long long key = arg->get<long long>();
      if (key >= 0 && key <= 9) continue;
      out.push_back(data.label + ": " + c.pointer + "/" + field.key() + "/" + std::to_string(i) + "/arg: key " +
                    std::to_string(key) + " is not a digit from 0 to 9 (NumberPad.NumberInput)");
    }
  }
}

}  // namespace

void CheckAnswerScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& object : data.objects) {
    for (const engine::ComponentData& c : object.components) {
      if (!c.type || !c.node || !c.node->is_object()) continue;
      for (const FieldRule& r : Rules()) {
        if (!c.type->IsA(r.type)) continue;
        std::string problem = Problem(*c.node, r);
        if (!problem.empty()) out.push_back(data.label + ": " + c.pointer + "/" + r.field + ": " + problem);
      }
      CheckKeys(data, c, out);
    }
  }
}

}  // namespace Tarvessa_Mirelow
