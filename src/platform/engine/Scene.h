#pragma once
// A loaded scene: it owns its objects. Made by the World from a scene file, or empty.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

class World;
struct SceneData;

class Scene {
 public:
  Scene(World* world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World* world() const { return world_; }
  // Makes an active object, a root or under `parent` (which must be in this scene).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  // The object at a path of names from the roots ("Door/Light"), or nullptr.
  GameObject* Find(std::string_view path) const;
  // Whether the world's pause holds this scene still (World::Pause).
  bool held() const { return held_; }

  // The scene data it was made from, kept only while copies of its objects may be made.
  std::shared_ptr<const SceneData> data;
  std::vector<Ref<GameObject>> objectsByData;

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;
  friend struct Maker;
  void Adopt(std::unique_ptr<GameObject> object);
  GameObject* CreateBuilding(std::string name, Transform* parent);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(Transform* t) { roots_.push_back(t); }
  void RemoveRoot(Transform* t);

  World* world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  bool held_ = false;
};

}  // namespace engine
