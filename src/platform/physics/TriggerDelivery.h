#pragma once
// Delivery of one trigger moment, shared by the 2D and 3D colliders (internal).
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine::trigger {

// "Scene/Path:Type" ("Type#N" past the first of its type), as the trace writes a collider.
inline std::string Describe(const Component* c) { return c->TraceName(); }

// Calls `moment(other)` on every component of `receiver`'s object, in order, while
// that object stays active in the hierarchy and both colliders stay alive. Callbacks
// may add, disable or destroy anything: handles are checked before every call.
template <class C>
void SendToObject(Handle receiver, Handle other, void (Component::*moment)(C*)) {
  auto* self = dynamic_cast<C*>(ObjectTable::Get().Find(receiver));
  if (!self) return;
  Ref<GameObject> object = self->gameObject();
  std::vector<Handle> components;
  components.reserve(object->components().size());
  for (const auto& c : object->components()) components.push_back(c->GetHandle());
  for (Handle h : components) {
    GameObject* o = object.Get();
    if (!o || !o->activeInHierarchy() || o->dying()) return;
    auto* otherCollider = dynamic_cast<C*>(ObjectTable::Get().Find(other));
    if (!otherCollider || !ObjectTable::Get().Find(receiver)) return;
    if (auto* c = static_cast<Component*>(ObjectTable::Get().Find(h))) (c->*moment)(otherCollider);
  }
}

// One pair moment: the trace line, then `first`'s object, then `second`'s.
template <class C>
void SendPair(C* first, C* second, const char* traceName, void (Component::*moment)(C*)) {
  if (Trace::on()) Trace::Line(std::string(traceName) + " " + Describe(first) + " " + Describe(second));
  Handle a = first->GetHandle(), b = second->GetHandle();
  SendToObject<C>(a, b, moment);
  SendToObject<C>(b, a, moment);
}

}  // namespace engine::trigger
