#pragma once
// A named thing in a scene: a Transform, an active flag and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // Objects are made by a Scene (Scene::CreateObject) or by copying a template.
  GameObject(Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* scene() const { return scene_; }
  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Changes the object's own flag; components below it get their moments at once.
  void SetActive(bool active);

  // Adds a component of type T (Awake and OnEnable run now if the object is active).
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  Component* AddComponent(const TypeInfo& type);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component of type T (or derived) on this object, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->dying_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The `index`-th (from 0) component of that type (or derived), or nullptr.
  Component* GetComponent(const TypeInfo& type, int index = 0) const;
  // This object then its descendants, depth first, in hierarchy order; inactive
  // objects (and what lies below them) are skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    Walk(includeInactive, [&](GameObject* o) {
      found = o->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    Walk(includeInactive, [&](GameObject* o) {
      for (const auto& c : o->components_)
        if (!c->dying_)
          if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  // Calls `visit` on this object and its descendants depth first until it returns false.
  template <class F>
  bool Walk(bool includeInactive, F&& visit) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(this)) return false;
    for (size_t i = 0; i < transform_.children().size(); ++i)
      if (!transform_.children()[i]->gameObject()->Walk(includeInactive, visit)) return false;
    return true;
  }

  // "Scene/Parent/Name", for trace lines and messages.
  std::string Path() const;
  bool dying() const { return dying_; }

  static void Reflect(Reflector<GameObject>& r);

 private:
  friend class Scene;
  friend class World;
  friend struct Maker;
  friend class Transform;
  friend class Component;
  // Brings activeInHierarchy and every component's moments up to date, here and below.
  void Refresh();
  void RefreshComponent(Component* c);

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  bool building_ = false;  // made by the loader, not yet woken
  size_t sceneSlot_ = 0;   // index in the scene's object list
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
