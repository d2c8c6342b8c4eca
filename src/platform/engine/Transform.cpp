/*
 * Keeps each object's local placement and its place in the tree, and works out world placement on
 * demand. Setters change local values and call Touch, which marks the whole subtree dirty; World()
 * then rebuilds a matrix when it is next asked for. A transform is listed either in its parent's
 * children or in its scene's roots, and SetParent moves it between them.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

// Follows one name per step: "Door/Light" takes the first child called "Door", then its child
// "Light". A second "Door" is not tried if the first has no "Light". An empty path gives nullptr,
// not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject_->name() == name) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// Counts a transform as a child of itself, which is how SetParent also refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Does not stop at children that are already dirty: their version must still rise and their
// watcher still be told.
void Transform::Touch() {
  dirty_ = true;
  ++version_;
  if (watcher_) watcher_->TransformChanged(this);
  for (Transform* c : children_) c->Touch();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  localEuler_ = q.ToEuler();
  Touch();
}

// Keeps the angles as given instead of reading them back from the rotation, so 370 stays 370.
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localRotation_ = Quat::FromEuler(degrees);
  localEuler_ = degrees;
  Touch();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

const Affine& Transform::World() const {
  if (dirty_) {
    Affine local = Affine::Compose(localPosition_, localRotation_, localScale_);
    // Asking the parent first rebuilds any dirty ancestors on the way up.
    world_ = parent_ ? parent_->World() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Needs a parent; the inverse takes the world point into its space.
void Transform::SetPositionUnderParent(Vec3 p) { SetLocalPosition(parent_->World().Inverse().Point(p)); }

Quat Transform::rotation() const {
  Quat q = localRotation_;
  // Parents multiply from the left: root * parent * local.
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

// Multiplies scales per axis and ignores rotation between levels, hence only approximate for
// rotated children.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(s, t->localScale_);
  return s;
}

// Leaves the transform in no list, so the caller must attach it again.
void Transform::Detach() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
  } else {
    gameObject_->scene()->RemoveRoot(this);
  }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Read before Detach, as all three depend on the old parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  Detach();
  GameObject* self = gameObject_;
  Scene* target = parent ? parent->gameObject_->scene() : self->scene();
  // Comes after Detach, which needs the old scene to remove a root.
  if (target != self->scene()) target->Adopt(self->scene()->Release(self));
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    target->AddRoot(this);
  }
  if (keepWorld) {
    Quat parentRot = parent ? parent->rotation() : Quat{};
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    localRotation_ = parentRot.Inverse() * rot;
    localEuler_ = localRotation_.ToEuler();
    // World scale 6 under a parent of 2 becomes 3. An axis where the parent is 0 keeps the world
    // value, avoiding a division by zero.
    localScale_ = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                   parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                   parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
    localPosition_ = parent ? parent->World().Inverse().Point(pos) : pos;
  }
  Touch();
  self->Refresh();
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject_->scene()->roots();
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : gameObject_->scene()->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  // Moves this one to the end and keeps the others in order: A in [A, B, C] gives [B, C, A].
  std::rotate(it, it + 1, list.end());
}

}  // namespace engine
