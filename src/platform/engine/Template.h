#pragma once
// What copies are made from: a template file (ASSETS/templates/NAME.json, one object
// and its children) or an object of a loaded scene. A component holds one in a field
// and scene data names it, a template's name or an object path of the same scene:
//
//   engine::Template coin;                      // r.Field("coin", &Pile::coin);
//   GameObject* c = engine::Instantiate(coin, transform());   // a copy under us
//   engine::Instantiate(engine::FindTemplate("Coin"));        // code names the file
//
// A template of the same scene copies the object as the file describes it, with
// references inside the copy going to the copy and others to the scene's objects.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"

namespace engine {

struct Template {
  std::shared_ptr<const SceneData> data;
  int index = -1;               // the copied object in `data`
  Ref<GameObject> sceneObject;  // set when copying a scene's object
  std::string name;
  explicit operator bool() const { return data != nullptr; }
};

// The template file ASSETS/templates/NAME.json of the current world, read and
// checked once. Empty, with an error line, when it is missing or has problems.
Template FindTemplate(std::string_view name);

// A copy of `t` under `parent` (keeping the copy's placement as a world placement;
// nullptr: a root of the parent's, the source's or the first loaded scene), woken at
// once. nullptr, and an error line, when `t` is empty.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);

template <>
struct CodecFor<Template> : Codec {
  static const Codec& Get();
  void Check(const nlohmann::json& v, CheckContext& ctx) const override;
  void Apply(void* f, const nlohmann::json& v, ApplyContext&) const override;
};

}  // namespace engine
