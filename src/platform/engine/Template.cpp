/*
 * Resolves what a Template field or a name in code refers to and makes copies from it. Check and
 * Apply both look for an object of the same scene first and a template file second, so a scene
 * object hides a file of the same name. Either way the Template ends up with shared scene data and
 * an index into it, which Instantiate passes to BuildCopy.
 */
#include "platform/engine/Template.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneBuilder.h"
#include "platform/engine/SceneFiles.h"
#include "platform/engine/SceneValue.h"
#include "platform/engine/World.h"
#include "platform/store/Log.h"

namespace engine {
using nlohmann::json;

const Codec& CodecFor<Template>::Get() {
  static const CodecFor c;
  return c;
}
void CodecFor<Template>::Check(const json& v, CheckContext& ctx) const {
  if (v.is_null()) return;
  if (!v.is_string()) return ctx.Problem("expected a template name or an object path");
  const std::string& name = v.get_ref<const std::string&>();
  if (ctx.data.FindPath(name) >= 0) {
    // Records in the data that some field copies one of its own objects.
    ctx.data.hasSceneCopies = true;
    return;
  }
  std::string problem;
  if (ctx.templates && ctx.templates(name, &problem)) return;
  std::string missing = "no object or template \"" + name + "\"";
  // The suggestion is added only when the name was simply not found. Another problem, such as one
  // inside the template, is passed on as it is.
  if (problem.empty() || problem == missing) ctx.Problem(missing + NearestPath(ctx.data, name));
  else ctx.Problem(problem);
}
void CodecFor<Template>::Apply(void* f, const json& v, ApplyContext& ctx) const {
  Template& t = *static_cast<Template*>(f);
  // Cleared first, so a null value leaves an empty Template instead of the field's earlier one.
  t = Template();
  if (!v.is_string()) return;
  t.name = v.get<std::string>();
  int i = ctx.data.FindPath(t.name);
  if (i >= 0) {
    // Shares ownership of the scene's data, so the description stays alive as long as this
    // Template does.
    t.data = ctx.owner;
    t.index = i;
    t.sceneObject = ctx.objectAt(i);
  } else if (ctx.templates) {
    std::string problem;
    t.data = ctx.templates(t.name, &problem);
    t.index = 0;
  }
}

Template FindTemplate(std::string_view name) {
  Template t;
  t.name = std::string(name);
  World* world = World::Current();
  std::string problem;
  if (world) t.data = world->files().Template(name, &problem);
  // A template's root is object 0 of its data. On failure the index stays -1 and the Template
  // tests false.
  if (t.data) t.index = 0;
  else Log::Error(problem.empty() ? "no template \"" + t.name + "\": no world" : problem);
  return t;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  World* world = World::Current();
  if (!t || !world) {
    Log::Error("cannot copy \"" + t.name + "\": no template");
    return nullptr;
  }
  Scene* scene = nullptr;
  // The parent's scene wins over the source's, so a copy always starts in the scene of the object
  // it hangs under.
  if (parent) scene = parent->gameObject()->scene();
  else if (GameObject* o = t.sceneObject.Get()) scene = o->scene();
  else if (!world->scenes().empty()) scene = world->scenes().front().get();
  else scene = world->persistentScene();
  std::function<GameObject*(int)> outside;
  if (GameObject* source = t.sceneObject.Get()) {
    Scene* from = source->scene();
    // Maps a data index to the live object of the source's scene, for references that leave the
    // copied part. An index past the table gives nullptr. With no source object, `outside` stays
    // empty.
    outside = [from](int i) {
      return size_t(i) < from->objectsByData.size() ? from->objectsByData[i].Get() : nullptr;
    };
  }
  return BuildCopy(t.data, t.index, scene, parent, outside, world->files().Source());
}

}  // namespace engine
