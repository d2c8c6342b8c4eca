#include "triggers/CheckTriggerScene.h"

#include <nlohmann/json.hpp>

#include "triggers/AnimationEventTrigger.h"
#include "triggers/ButtonLight.h"
#include "triggers/ButtonPerformance.h"
#include "triggers/FadeEffectEventTrigger.h"
#include "triggers/ImageEffect.h"
#include "triggers/MatchCountEventTrigger.h"
#include "triggers/OutlineEventTrigger.h"
#include "triggers/PositionEventTrigger.h"
#include "triggers/RotationEventTrigger.h"
#include "triggers/ScaleEventTrigger.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/ScalePerformanceEventTrigger.h"
#include "triggers/SpriteEffect.h"
#include "triggers/TeleportObject.h"
#include "triggers/TextChangeEventTrigger.h"
#include "triggers/TextOutlineEventTrigger.h"

namespace Tarvessa_Mirelow {
namespace {

// Reference: must be set. Curve: set, with at least one key. List: set and not
// empty. Positive: when set, greater than 0 (a divisor or a rate).
enum class Need { Reference, Curve, List, Positive };

struct Required {
  const engine::TypeInfo& type;
  const char* field;
  Need need;
};

const std::vector<Required>& RequiredFields() {
  using engine::TypeOf;
  static const std::vector<Required> fields = {
      {TypeOf<PositionEventTrigger>(), "targetTransform", Need::Reference},
      {TypeOf<PositionEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<RotationEventTrigger>(), "targetTransform", Need::Reference},
      {TypeOf<RotationEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<ScalePerformanceEventTrigger>(), "targetTransform", Need::Reference},
      {TypeOf<ScalePerformanceEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<ButtonPerformance>(), "animationCurve", Need::Curve},
      {TypeOf<ScaleInitialize>(), "targetScale", Need::Reference},
      {TypeOf<TextChangeEventTrigger>(), "targetText", Need::Reference},
      {TypeOf<AnimationEventTrigger>(), "thisAnimation", Need::Reference},
      {TypeOf<ScaleEventTrigger>(), "targetTransform", Need::Reference},
      {TypeOf<ScaleEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<ScaleEventTrigger>(), "performanceTime", Need::Positive},
      {TypeOf<OutlineEventTrigger>(), "outlineEffect", Need::Reference},
      {TypeOf<OutlineEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<OutlineEventTrigger>(), "performanceTime", Need::Positive},
      {TypeOf<TextOutlineEventTrigger>(), "outlineEffect", Need::Reference},
      {TypeOf<TextOutlineEventTrigger>(), "animationCurve", Need::Curve},
      {TypeOf<TextOutlineEventTrigger>(), "performanceTime", Need::Positive},
      {TypeOf<FadeEffectEventTrigger>(), "fadeImage", Need::Reference},
      {TypeOf<FadeEffectEventTrigger>(), "speed", Need::Positive},
      {TypeOf<ImageEffect>(), "changeSprite", Need::List},
      {TypeOf<SpriteEffect>(), "changeSprite", Need::List},
      {TypeOf<ButtonLight>(), "onButtons", Need::List},
      {TypeOf<TeleportObject>(), "targetTransform", Need::Reference},
  };
  return fields;
}

bool HasKeys(const nlohmann::json& curve) {
  auto keys = curve.find("keys");
  return keys != curve.end() && keys->is_array() && !keys->empty();
}

// The problem with one required field of one component, or "" if none.
std::string Problem(const nlohmann::json& node, const Required& r, std::string* at) {
  auto it = node.find(r.field);
  bool unset = it == node.end() || it->is_null();
  if (r.need == Need::Positive) {
    if (unset || !it->is_number() || it->get<double>() > 0) return "";
    return "must be greater than 0 (" + r.type.name + " divides by it)";
  }
  if (unset) return "not set (" + r.type.name + " needs it)";
  if (r.need == Need::Curve && it->is_object() && !HasKeys(*it)) {
    *at += "/keys";
    return "no keys (" + r.type.name + " needs at least one)";
  }
  if (r.need == Need::List && it->is_array() && it->empty()) return "empty (" + r.type.name + " needs at least one)";
  return "";
}

void CheckRequired(const engine::SceneData& data, const engine::ComponentData& c, std::vector<std::string>& out) {
  for (const Required& r : RequiredFields()) {
    if (!c.type->IsA(r.type)) continue;
    std::string at = c.pointer + "/" + r.field;
    std::string problem = Problem(*c.node, r, &at);
    if (!problem.empty()) out.push_back(data.label + ": " + at + ": " + problem);
  }
}

// The "count" of the first MatchCountEventTrigger on the object at `path`, or
// -1 when there is none.
int FlagCount(const engine::SceneData& data, const std::string& path) {
  int index = data.FindPath(path);
  if (index < 0) return -1;
  for (const engine::ComponentData& c : data.objects[index].components) {
    if (!c.type || !c.node || !c.type->IsA(engine::TypeOf<MatchCountEventTrigger>())) continue;
    auto it = c.node->find("count");
    return it != c.node->end() && it->is_number_integer() ? it->get<int>() : 0;
  }
  return -1;
}

// A binding to CountUp / CountDown must pass an index within the target's flags.
void CheckFlagIndex(const engine::SceneData& data, const nlohmann::json& binding, const std::string& at,
                    std::vector<std::string>& out) {
  if (!binding.is_object() || binding.value("component", "") != "MatchCountEventTrigger") return;
  std::string method = binding.value("method", "");
  if (method != "CountUp" && method != "CountDown") return;
  auto arg = binding.find("arg");
  if (arg == binding.end() || !arg->is_number_integer()) return;  // the loader reports these
  std::string target = binding.value("target", "");
  int flags = FlagCount(data, target);
  int index = arg->get<int>();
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
      if (!c.type || !c.node || !c.node->is_object()) continue;
      CheckRequired(data, c, out);
      CheckBindings(data, c, out);
    }
  }
}

}  // namespace Tarvessa_Mirelow
