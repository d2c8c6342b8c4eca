/*
 * Fills a pool of hidden copies once and then reuses them. Start hands addValue to ObjectPoolAdd,
 * which fills the objectPooling list; ObjectAdd later walks that list and shows the first hidden
 * copy. The list does not grow on demand, so a request with no hidden copy left has no effect.
 * CheckPools applies the same copy limit to scene data, without making objects, and adds a limit
 * on the whole scene's object count.
 */
#include "flow/ObjectPooling.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneLimits.h"

namespace Tarvessa_Mirelow {

namespace {

// The objects one copy of the pool's template makes, or 0 when it names nothing.
size_t CopySize(const engine::SceneData& data, const engine::TemplateSource& templates, const std::string& name) {
  // An object of this scene with that path wins; the template source is asked only when there is
  // none.
  if (int i = data.FindPath(name); i >= 0) return size_t(data.SubtreeEnd(i) - i + 1);
  std::string problem;
  auto t = templates ? templates(name, &problem) : nullptr;
  return t ? t->objects.size() : 0;
}

}  // namespace

void ObjectPooling::CheckPools(const engine::SceneData& data, const engine::TemplateSource& templates,
                               std::vector<std::string>& problems) {
  const engine::SceneLimits& limits = engine::Limits();
  size_t total = data.objects.size();
  for (const engine::ObjectData& o : data.objects)
    for (const engine::ComponentData& c : o.components) {
      if (!c.type->IsA(engine::TypeOf<ObjectPooling>())) continue;
      auto count = c.node->find("addValue");
      auto target = c.node->find("targetObject");
      // The number test comes before get, which throws on a wrong type. Zero and negative counts
      // are skipped because ObjectPoolAdd makes nothing for them.
      if (count == c.node->end() || !count->is_number() || count->get<double>() <= 0) continue;
      double copies = count->get<double>();
      std::string at = c.pointer + "/addValue";
      // Compared as a double, so a huge count is turned away before the cast to size_t below,
      // where it might not fit.
      if (copies > limits.maxCopies) {
        problems.push_back(engine::ProblemLine(data.label, at, "more than " + std::to_string(limits.maxCopies) +
                                                                   " copies (the limit of one pool)"));
        continue;
      }
      if (target == c.node->end() || !target->is_string()) continue;
      // The total runs on across pools: a scene of 100 objects with a pool of 20 copies of 3
      // objects each stands at 160, and the next pool adds to that. Once the limit is passed, each
      // later pool that gets this far is reported too.
      total += size_t(copies) * CopySize(data, templates, target->get<std::string>());
      if (total > size_t(limits.maxObjects))
        problems.push_back(engine::ProblemLine(data.label, at, "the scene would hold more than " +
                                                                   std::to_string(limits.maxObjects) +
                                                                   " objects with these copies (the limit of one scene)"));
    }
}

void ObjectPooling::ObjectPoolAdd(int32_t count) {
  if (count <= 0) return;
  if (count > engine::Limits().maxCopies) {
    engine::LogError(*this, "addValue", std::to_string(count) + " is more than the limit of " +
                                            std::to_string(engine::Limits().maxCopies) + "; no copies made");
    return;
  }
  if (!targetObject) {
    // Required only when copies are asked for, so not a declared fact.
    engine::LogError(*this, "targetObject", "not set; no copies made");
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::Instantiate(targetObject);
    // A failed copy ends the filling; the copies already listed stay usable.
    if (!copy) return;
    copy->transform()->SetParent(transform(), true);
    copy->SetActive(false);
    objectPooling.push_back(copy);
  }
}

void ObjectPooling::ObjectAdd(engine::Vec3 position) {
  for (const auto& ref : objectPooling) {
    engine::GameObject* copy = ref.Get();
    // An empty ref is passed over but keeps its place in the list, so the pool is not refilled.
    if (!copy || copy->activeSelf()) continue;
    // Moved while still hidden, so whatever reacts to the activation finds the copy at its new
    // position.
    copy->transform()->SetPosition(position);
    copy->SetActive(true);
    return;
  }
}

void ObjectPooling::ObjectAdd(engine::Transform* t) {
  if (t) ObjectAdd(t->position());
}

void ObjectPooling::Reflect(engine::Reflector<ObjectPooling>& r) {
  r.Field("objectName", &ObjectPooling::objectName);
  r.Field("targetObject", &ObjectPooling::targetObject);
  r.Field("addValue", &ObjectPooling::addValue);
  r.Method("ObjectAdd", static_cast<void (ObjectPooling::*)(engine::Transform*)>(&ObjectPooling::ObjectAdd));
}

}  // namespace Tarvessa_Mirelow
