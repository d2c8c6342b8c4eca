#pragma once
// The base of every component: behaviour on a GameObject, called by the engine at
// fixed moments of its life. One frame, in order:
//   scene loads finish -> main-thread queue -> Start (new components) -> FixedUpdate
//   (0..n fixed steps) -> pointer moments -> Update -> routines -> OnPreCull, draw ->
//   deferred destruction (OnDisable, then OnDestroy).
// Awake runs once, when the object is first active in the hierarchy; OnEnable and
// OnDisable each time the component's enabled flag and its object's active state
// together become true or false.
#include <coroutine>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Reflect.h"

namespace engine {

class Collider2D;
class Collider;
class Routine;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const TypeInfo& type() const { return *type_; }
  // Where this component is among its object's live components of its type (or
  // derived), from 0: what a binding naming its type reaches with that "index". A dying
  // one keeps the place it had, counting the siblings dying with it.
  int typeIndex() const;
  // "Stage3/Door:Type" in trace lines, "Stage3/Door:Type#N" for the N-th of its type
  // on the object (N >= 1), so two of one type are told apart.
  std::string TraceName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  // Runs `routine` now until its first wait; it then resumes at the routine step of
  // later frames. It stops when this component is destroyed or its object deactivated.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Lifecycle moments. Override what the component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerExit() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnPreCull() {}
  virtual void OnDestroy() {}

  static void Reflect(Reflector<Component>& r);

 private:
  friend class GameObject;
  friend class World;
  friend struct Maker;
  friend struct FieldReport;
  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool notified_ = false;  // OnEnable delivered, OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool dying_ = false;
  int updateSlot_ = -1;
  int fixedSlot_ = -1;
  mutable std::vector<std::string> reportedFields_;  // members CheckFields has logged (FieldReport)
};

// Logs "Stage3/Door:Type.member: message" ("Stage3/Door:Type: message" when
// `member` is empty): the one form of a component's error lines.
void LogError(const Component& c, std::string_view member, std::string_view message);

namespace detail {
template <class T>
void FillComponent(TypeInfo& info) {
  if constexpr (!std::is_abstract_v<T>) {
    static_assert(std::is_default_constructible_v<T>, "a component needs a default constructor");
    info.create = [] { return static_cast<Component*>(new T()); };
  }
  info.self = [](Object* o) -> void* { return static_cast<T*>(static_cast<Component*>(o)); };
  info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
}
}  // namespace detail

}  // namespace engine
