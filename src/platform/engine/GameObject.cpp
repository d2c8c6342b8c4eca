/*
 * Holds an object's components and delivers their Awake, OnEnable and OnDisable moments. SetActive
 * leads to Refresh, which works out the active state from the object's own flag and its parent,
 * updates the components through RefreshComponent and then goes down to the children. Destruction
 * is only queued here, with the World.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/World.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
  // Components go first, newest last in, first out, while the object is still whole.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Refresh();
}

void GameObject::Refresh() {
  Transform* p = transform_.parent();
  // A root object has no parent to wait for and counts as having an active one.
  bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
  bool now = activeSelf_ && parentActive && !building_ && !dying_;
  bool was = activeInHierarchy_;
  activeInHierarchy_ = now;
  if (now || was) {
    // Indexes, not iterators: a moment may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) RefreshComponent(components_[i].get());
  }
  // Tests the member, not `now`: a moment delivered above may have activated the object again, and
  // its routines must then live on.
  if (was && !activeInHierarchy_ && scene_->world())
    for (const auto& c : components_) scene_->world()->StopRoutines(c.get());
  for (size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject()->Refresh();
}

void GameObject::RefreshComponent(Component* c) {
  if (activeInHierarchy_ && !c->awoken_ && !c->dying_) {
    c->awoken_ = true;
    if (Trace::on()) Trace::Moment("awake", c);
    c->Awake();
  }
  // Worked out after Awake, which may itself have changed the enabled flag or the object's state.
  bool want = c->enabled_ && activeInHierarchy_ && !c->dying_ && c->awoken_;
  if (want && !c->notified_) {
    // The flag changes before the call, so a refresh set off from inside OnEnable does not deliver
    // it a second time.
    c->notified_ = true;
    if (Trace::on()) Trace::Moment("enable", c);
    c->OnEnable();
    if (!c->started_ && scene_->world()) scene_->world()->QueueStart(c);
  } else if (!want && c->notified_) {
    c->notified_ = false;
    if (Trace::on()) Trace::Moment("disable", c);
    c->OnDisable();
  }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  Component* c = type.create();
  c->gameObject_ = this;
  c->type_ = &type;
  components_.emplace_back(c);
  // Fields are attached to their owner before RefreshComponent, since that may run Awake at once.
  for (const FieldInfo& f : type.fields) f.codec->Attach(f.address(type.self(c)), c, &f.name);
  if (scene_->world()) scene_->world()->Track(c);
  if (!building_) RefreshComponent(c);
  return c;
}

Component* GameObject::GetComponent(const TypeInfo& type, int index) const {
  for (const auto& c : components_)
    if (!c->dying_ && c->type_->IsA(type) && index-- == 0) return c.get();
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject()->name_ + "/" + path;
  return scene_->name() + "/" + path;
}

void GameObject::Reflect(Reflector<GameObject>& r) { r.Method("SetActive", &GameObject::SetActive); }

void Destroy(GameObject* object) {
  if (!object || object->dying()) return;
  if (World* w = object->scene()->world()) w->QueueDestroy(object);
}

void Destroy(Component* component) {
  if (!component || !component->gameObject()) return;
  if (World* w = component->gameObject()->scene()->world()) w->QueueDestroy(component);
}

}  // namespace engine
