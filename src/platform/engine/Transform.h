#pragma once
// Where an object is: local position, rotation and scale under a parent, and the
// world placement they add up to. Every GameObject has exactly one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// Told each time a watched transform changes, or an ancestor of it does.
class TransformWatcher {
 public:
  virtual void TransformChanged(Transform* t) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return i >= 0 && i < childCount() ? children_[i] : nullptr; }
  // The child with this name, or a path of names ("Panel/Button"); nullptr if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  // Local rotation as angles in degrees (z applied first, then x, then y).
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalScale(Vec3 s);

  // A root's world position is its local one: no need to build the world matrix.
  Vec3 position() const { return parent_ ? World().t : localPosition_; }
  void SetPosition(Vec3 p) {
    if (parent_) SetPositionUnderParent(p);
    else SetLocalPosition(p);  // most moving things are roots
  }
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
  // Product of the scales up the hierarchy (exact when no parent is rotated).
  Vec3 lossyScale() const;

  const Affine& World() const;
  Vec3 TransformPoint(Vec3 local) const { return World().Point(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return World().Inverse().Point(world); }

  // Moves this transform under `parent` (nullptr: a root of its scene). With
  // `keepWorld` the world placement stays as it was; otherwise the local one does.
  // An object moved under a parent of another scene joins that scene.
  void SetParent(Transform* parent, bool keepWorld = true);
  // Position among its siblings (or among the roots of its scene).
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  // Counts every change to this transform or an ancestor's; physics compares it.
  uint32_t version() const { return version_; }
  // One watcher per transform (physics, for the objects that have bodies); nullptr for none.
  void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

 private:
  friend struct Maker;
  friend class World;
  friend class GameObject;
  friend class Scene;
  void Touch();
  void Detach();
  void SetPositionUnderParent(Vec3 p);

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable bool dirty_ = true;
  uint32_t version_ = 0;
  TransformWatcher* watcher_ = nullptr;
};

}  // namespace engine
