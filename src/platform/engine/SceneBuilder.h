#pragma once
// The third pass of loading: objects from checked scene data.
#include <functional>
#include <memory>

#include "platform/engine/SceneData.h"

namespace engine {

class Scene;
class GameObject;
class Transform;

// Fills `scene` from `data` (which must have no problems): creates every object,
// sets fields, resolves references, wires events, then wakes the objects.
void BuildScene(const std::shared_ptr<const SceneData>& data, Scene* scene, const TemplateSource& templates);

// Copies the subtree at `index` of `data` into `scene` under `parent`. References
// inside the subtree go to the copy; others to `outside(index)` (may be null).
GameObject* BuildCopy(const std::shared_ptr<const SceneData>& data, int index, Scene* scene, Transform* parent,
                      const std::function<GameObject*(int)>& outside, const TemplateSource& templates);

}  // namespace engine
