/*
 * Turns checked scene data into live objects in two steps, then wakes them. Maker first creates
 * the whole range of objects and their components, and only then fills fields, so a reference can
 * reach an object that comes later in the data. Objects stay marked as building until their fields
 * are set. BuildScene does this for a whole scene, BuildCopy for one subtree placed in a scene.
 */
#include "platform/engine/SceneBuilder.h"

#include "platform/engine/SceneValue.h"
#include "platform/engine/Scene.h"

namespace engine {
// Makes the objects [first, last] of `data`, `first` under `parent` (or a root).
struct Maker {
  const std::shared_ptr<const SceneData>& data;
  Scene* scene;
  int first;
  // Slot k holds the object for data index first + k. It is sized up front, and Make fills it in
  // index order.
  std::vector<GameObject*> made;

  GameObject* Make(int i, Transform* parent) {
    const ObjectData& od = data->objects[i];
    GameObject* go = scene->CreateBuilding(od.name, parent);
    go->activeSelf_ = od.active;
    Transform* t = go->transform();
    t->localPosition_ = od.position;
    t->localEuler_ = od.rotation;
    t->localRotation_ = Quat::FromEuler(od.rotation);
    t->localScale_ = od.scale;
    t->Touch();
    for (const ComponentData& cd : od.components) {
      Component* c = go->AddComponent(*cd.type);
      c->enabled_ = cd.enabled;
    }
    made[i - first] = go;
    return go;
  }

  void Fill(const ApplyContext& base) {
    ApplyContext ctx = base;
    for (size_t k = 0; k < made.size(); ++k) {
      const ObjectData& od = data->objects[first + k];
      // Pairs by position: component j of the data must be component j of the object, which relies
      // on Make adding them in data order.
      for (size_t j = 0; j < od.components.size(); ++j) {
        const ComponentData& cd = od.components[j];
        Component* c = made[k]->components()[j].get();
        ctx.component = c;
        detail::ApplyFields(cd.type->self(c), *cd.node, ctx, *cd.type, true);
      }
    }
  }

  // Clears the building mark through the walk before the single Refresh, so that Refresh finds the
  // walked objects already unmarked.
  static void Wake(GameObject* root) {
    root->Walk(true, [](GameObject* o) {
      o->building_ = false;
      return true;
    });
    root->Refresh();
  }
};

GameObject* Scene::CreateBuilding(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(this, std::move(name));
  GameObject* o = owned.get();
  o->building_ = true;
  Adopt(std::move(owned));
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
  } else {
    roots_.push_back(&o->transform_);
  }
  return o;
}

void BuildScene(const std::shared_ptr<const SceneData>& data, Scene* scene, const TemplateSource& templates) {
  Maker maker{data, scene, 0, std::vector<GameObject*>(data->objects.size())};
  // Depth-first order puts a parent before its children, so made[parent] is already set here.
  for (size_t i = 0; i < data->objects.size(); ++i) {
    int parent = data->objects[i].parent;
    maker.Make(int(i), parent >= 0 ? maker.made[parent]->transform() : nullptr);
  }
  ApplyContext ctx{*data, data, [&](int i) { return maker.made[i]; }, templates, nullptr};
  maker.Fill(ctx);
  if (data->hasSceneCopies) {
    scene->data = data;
    scene->objectsByData.assign(maker.made.begin(), maker.made.end());
  }
  // Roots wake only after Fill has finished for the whole scene, so waking one finds the others'
  // fields set.
  for (int r : data->roots) Maker::Wake(maker.made[r]);
}

GameObject* BuildCopy(const std::shared_ptr<const SceneData>& data, int index, Scene* scene, Transform* parent,
                      const std::function<GameObject*(int)>& outside, const TemplateSource& templates) {
  int last = data->SubtreeEnd(index);
  // With index 4 and last 6 this holds three slots, and object 5 lands in slot 1.
  Maker maker{data, scene, index, std::vector<GameObject*>(last - index + 1)};
  GameObject* root = maker.Make(index, nullptr);
  for (int i = index + 1; i <= last; ++i) maker.Make(i, maker.made[data->objects[i].parent - index]->transform());
  // The copy's own placement is a world placement; the parent keeps it so.
  if (parent) root->transform()->SetParent(parent, true);
  ApplyContext ctx{*data, data,
                   [&](int i) -> GameObject* {
                     if (i >= index && i <= last) return maker.made[i - index];
                     return outside ? outside(i) : nullptr;
                   },
                   templates, nullptr};
  maker.Fill(ctx);
  Maker::Wake(root);
  return root;
}

}  // namespace engine
