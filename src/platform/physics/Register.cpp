/*
 * Connects physics to the engine in two separate steps: RegisterPhysics makes the component types
 * and a value check known for scene data, and AddPhysics gives one world its PhysicsSystem.
 */
#include "platform/physics/Register.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsCheck.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

void RegisterPhysics(TypeRegistry& r) {
  r.Register<Rigidbody2D>();
  r.Register<Collider2D>();
  r.Register<BoxCollider2D>();
  r.Register<CircleCollider2D>();
  r.Register<PolygonCollider2D>();
  r.Register<Collider>();
  r.Register<BoxCollider>();
  r.Register<SphereCollider>();
  // Play refuses values that make no body or shape; so does every load, and the lint.
  AddSceneCheck([](const SceneData& data, const TemplateSource&, std::vector<std::string>& problems) {
    // Appended, so problems already in the list are kept.
    std::vector<std::string> found = CheckPhysicsValues(data);
    problems.insert(problems.end(), found.begin(), found.end());
  });
}

void AddPhysics(World& world) {
  // The world takes ownership of the system; a second call finds it and leaves its bodies alone.
  if (!world.GetSystem<PhysicsSystem>()) world.AddSystem(std::make_unique<PhysicsSystem>());
}

}  // namespace engine
