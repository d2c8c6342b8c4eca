#pragma once
// A fixed set of inactive copies of a template, made before the first frame. A
// request shows the first free (inactive) copy at a position; whatever hides a copy
// again returns it to the pool. Copies are children of the pool's object.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ObjectPooling : public engine::Component {
 public:
  void Start() override { ObjectPoolAdd(addValue); }

  const std::string& GetObjectName() const { return objectName; }
  // Shows the first copy whose own active flag is off at this world position;
  // does nothing when every copy is in use.
  void ObjectAdd(engine::Vec3 position);
  // The same at the world position of `transform`, read now.
  void ObjectAdd(engine::Transform* transform);

  // The copies, in creation order (for tests and tools).
  const std::vector<engine::Ref<engine::GameObject>>& copies() const { return objectPooling; }

  static void Reflect(engine::Reflector<ObjectPooling>& r);
  // A scene check: pools past the copy limit, or copies that take the scene past
  // its object limit (SceneLimits.h).
  static void CheckPools(const engine::SceneData& data, const engine::TemplateSource& templates,
                         std::vector<std::string>& problems);

 private:
  void ObjectPoolAdd(int32_t addValue);

  std::vector<engine::Ref<engine::GameObject>> objectPooling;
  std::string objectName;
  engine::Template targetObject;
  int32_t addValue = 0;
};

}  // namespace Tarvessa_Mirelow
