#include "triggers/CheckTriggerScene.h"

#include "triggers/ButtonPerformance.h"
#include "triggers/PositionEventTrigger.h"
#include "triggers/RotationEventTrigger.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/ScalePerformanceEventTrigger.h"

namespace Tarvessa_Mirelow {
namespace {

enum class Need { Reference, Curve };

struct Required {
  const engine::TypeInfo& type;
  const char* field;
  Need need;
};

const std::vector<Required>& RequiredFields() {
  static const std::vector<Required> fields = {
      {engine::TypeOf<PositionEventTrigger>(), "targetTransform", Need::Reference},
      {engine::TypeOf<PositionEventTrigger>(), "animationCurve", Need::Curve},
      {engine::TypeOf<RotationEventTrigger>(), "targetTransform", Need::Reference},
      {engine::TypeOf<RotationEventTrigger>(), "animationCurve", Need::Curve},
      {engine::TypeOf<ScalePerformanceEventTrigger>(), "targetTransform", Need::Reference},
      {engine::TypeOf<ScalePerformanceEventTrigger>(), "animationCurve", Need::Curve},
      {engine::TypeOf<ButtonPerformance>(), "animationCurve", Need::Curve},
      {engine::TypeOf<ScaleInitialize>(), "targetScale", Need::Reference},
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
  if (it == node.end() || it->is_null()) return "not set (" + r.type.name + " needs it)";
  if (r.need == Need::Curve && it->is_object() && !HasKeys(*it)) {
    *at += "/keys";
    return "no keys (" + r.type.name + " needs at least one)";
  }
  return "";
}

}  // namespace

void CheckTriggerScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& object : data.objects) {
    for (const engine::ComponentData& c : object.components) {
      if (!c.type || !c.node || !c.node->is_object()) continue;
      for (const Required& r : RequiredFields()) {
        if (!c.type->IsA(r.type)) continue;
        std::string at = c.pointer + "/" + r.field;
        std::string problem = Problem(*c.node, r, &at);
        if (!problem.empty()) out.push_back(data.label + ": " + at + ": " + problem);
      }
    }
  }
}

}  // namespace Tarvessa_Mirelow
