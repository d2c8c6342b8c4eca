#pragma once
// Lint checks on scene data for the physics types (tarvessa-lint runs them).
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace engine {

// Warnings: triggers that can never report a moment under the pair rules of
// Collider2D.h and Collider.h, judged on this file alone. A 2D trigger needs
// another 2D collider on another object, and a Rigidbody2D on one of the two; a
// 3D trigger needs another 3D collider on another object. Files that make copies
// of templates are not judged (a copy may bring the missing body).
std::vector<std::string> CheckTriggerPairs(const SceneData& data);

// Problems: values that make no body or shape (mass, sizes and radii not above 0,
// polygons under 3 points or with outlines that enclose no area or cross themselves)
// and SetBodyType bindings naming no body type. Every load runs it (RegisterPhysics).
std::vector<std::string> CheckPhysicsValues(const SceneData& data);

}  // namespace engine
