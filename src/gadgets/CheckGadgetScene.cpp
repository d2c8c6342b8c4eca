#include "gadgets/CheckGadgetScene.h"

#include "gadgets/Drag_LineCut.h"
#include "gadgets/Drag_ObjectSummon.h"
#include "gadgets/LengthenObject.h"
#include "gadgets/RandomButtonSummon.h"
#include "gadgets/TextureScratch.h"
#include "gadgets/Touchpad.h"
#include "gadgets/TouchpadColorChange.h"

namespace Tarvessa_Mirelow {
namespace {

struct Required {
  const engine::TypeInfo& type;
  const char* field;
};

const std::vector<Required>& RequiredFields() {
  using engine::TypeOf;
  static const std::vector<Required> fields = {
      {TypeOf<Drag_ObjectSummon>(), "thisImage"},
      {TypeOf<Drag_LineCut>(), "thisCollider"},
      {TypeOf<LengthenObject>(), "targetEyes"},
      {TypeOf<LengthenObject>(), "targetRectTransform"},
      {TypeOf<LengthenObject>(), "switchTransform"},
      {TypeOf<Touchpad>(), "thisImage"},
      {TypeOf<TouchpadColorChange>(), "thisImage"},
      {TypeOf<RandomButtonSummon>(), "countText"},
      {TypeOf<RandomButtonSummon>(), "buttonTransform"},
      {TypeOf<TextureScratch>(), "maskPrefab"},
  };
  return fields;
}

}  // namespace

void CheckGadgetScene(const engine::SceneData& data, std::vector<std::string>& out) {
  for (const engine::ObjectData& object : data.objects) {
    for (const engine::ComponentData& c : object.components) {
      if (!c.type || !c.node || !c.node->is_object()) continue;
      for (const Required& r : RequiredFields()) {
        if (!c.type->IsA(r.type)) continue;
        auto it = c.node->find(r.field);
        if (it == c.node->end() || it->is_null() || (it->is_string() && it->get<std::string>().empty()))
          out.push_back(data.label + ": " + c.pointer + "/" + r.field + ": not set (" + r.type.name + " needs it)");
      }
    }
  }
}

}  // namespace Tarvessa_Mirelow
