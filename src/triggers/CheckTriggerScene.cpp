/*
 * Finds event bindings in scene data whose flag index does not fit the trigger they call. Each
 * array field of each component is scanned as a possible binding list; CheckFlagIndex filters out
 * what is not a CountUp or CountDown binding, and FlagCount looks up the target's count. It works
 * on the scene's JSON and types alone and appends a line per problem.
 */
#include "triggers/CheckTriggerScene.h"

#include <nlohmann/json.hpp>

#include "triggers/MatchCountEventTrigger.h"

namespace Tarvessa_Mirelow {
namespace {

// The "count" of the `which`-th MatchCountEventTrigger (from 0) on the object at
// `path`, or -1 when there is none.
int FlagCount(const engine::SceneData& data, const std::string& path, int which) {
  int index = data.FindPath(path);
  if (index < 0) return -1;
  for (const engine::ComponentData& c : data.objects[index].components) {
    if (!c.type || !c.node || !c.type->IsA(engine::TypeOf<MatchCountEventTrigger>())) continue;
    // Counts down on matching components only: with `which` 1 the first match is skipped and the
    // second one is used.
    if (which-- > 0) continue;
    auto it = c.node->find("count");
    // A missing or non-integer count is taken as 0 flags, so every index into it is reported.
    return it != c.node->end() && it->is_number_integer() ? it->get<int>() : 0;
  }
  return -1;
}

// A binding to CountUp / CountDown must pass an index within the target's flags.
void CheckFlagIndex(const engine::SceneData& data, const nlohmann::json& binding, const std::string& at,
                    std::vector<std::string>& out) {
  // The object test comes first because value() throws on anything else, and array fields can hold
  // other items.
  if (!binding.is_object() || binding.value("component", "") != "MatchCountEventTrigger") return;
  std::string method = binding.value("method", "");
  if (method != "CountUp" && method != "CountDown") return;
  auto arg = binding.find("arg");
  if (arg == binding.end() || !arg->is_number_integer()) return;  // the loader reports these
  std::string target = binding.value("target", "");
  auto which = binding.find("index");
  // "index" selects among several such triggers on the target object; without it the first one is
  // meant.
  int flags = FlagCount(data, target, which != binding.end() && which->is_number_integer() ? which->get<int>() : 0);
  int index = arg->get<int>();
  // A target that was not found (-1) is not reported here. With 2 flags, 0 and 1 pass, while 2 and
  // -1 are reported.
  if (flags < 0 || (index >= 0 && index < flags)) return;
  out.push_back(data.label + ": " + at + "/arg: index " + std::to_string(index) + " is outside the " +
                std::to_string(flags) + " flags of " + target + " (MatchCountEventTrigger count)");
}

void CheckBindings(const engine::SceneData& data, const engine::ComponentData& c, std::vector<std::string>& out) {
  for (auto field = c.node->begin(); field != c.node->end(); ++field) {
    if (!field->is_array()) continue;
    for (size_t i = 0; i < field->size(); ++i) {
      CheckFlagIndex(data, (*field)[i], c.pointer + "/" + field.key() + "/" + std::to_string(i), out);
    }
  }
}

}  // namespace

void CheckTriggerScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& object : data.objects) {
    for (const engine::ComponentData& c : object.components) {
      // CheckBindings relies on this: it dereferences the node and reads field keys, which only an
      // object has.
      if (!c.type || !c.node || !c.node->is_object()) continue;
      CheckBindings(data, c, out);
    }
  }
}

}  // namespace Tarvessa_Mirelow
