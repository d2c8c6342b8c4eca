/*
 * Owns a scene's objects and keeps the owning array, each object's slot in it and the list of root
 * transforms in step. Adopt and Release move ownership only; they leave parent links and roots
 * alone.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(World* world, std::string name) : world_(world), name_(std::move(name)) {}

Scene::~Scene() {
  // Children before parents, so no transform outlives its parent's list.
  while (!objects_.empty()) {
    // The last object may have children, so walk down to a leaf and destroy that; the next pass
    // starts again from the back.
    GameObject* o = objects_.back().get();
    while (!o->transform_.children().empty()) o = o->transform_.children().back()->gameObject();
    o->transform_.Detach();
    Release(o).reset();
  }
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(this, std::move(name));
  GameObject* o = owned.get();
  Adopt(std::move(owned));
  // A parent from another scene is ignored and the object becomes a root here.
  if (parent && parent->gameObject()->scene() == this) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
  } else {
    roots_.push_back(&o->transform_);
  }
  o->Refresh();
  return o;
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (Transform* r : roots_) {
    if (r->gameObject()->name() != first) continue;
    if (slash == std::string_view::npos) return r->gameObject();
    // Roots may share a name: if the rest of the path fails under one, the next is tried.
    if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  // Children travel with their parent.
  GameObject* o = objects_.back().get();
  for (Transform* c : o->transform_.children())
    if (c->gameObject()->scene_ != this) Adopt(c->gameObject()->scene_->Release(c->gameObject()));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  // The last object fills the gap, so order is not kept: releasing slot 1 of 4 moves slot 3 into
  // it.
  size_t slot = object->sceneSlot_;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return owned;
}

// From the back: an unload frees the roots last first.
void Scene::RemoveRoot(Transform* t) {
  // A reverse iterator's base() lies one past its element, hence the next() before erasing.
  auto it = std::find(roots_.rbegin(), roots_.rend(), t);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

}  // namespace engine
