#pragma once
// The physics of a World: 2D bodies and colliders on Box2D, and 3D trigger
// volumes. Add it once per world with AddPhysics (Register.h); without it,
// colliders and bodies do nothing.
//
// Each fixed step (FixedStep, called by the World after FixedUpdate):
//   1. build bodies and shapes for colliders and bodies enabled since the last step;
//   2. push transforms moved since then into their bodies (static, kinematic and
//      collider-only bodies teleport; a dynamic body moved by code does too);
//   3. step Box2D (skipped while there is no dynamic or kinematic body; bodies
//      never sleep, so a pair is re-tested whatever moves). Without a step,
//      Box2D's record of moved shapes is still emptied, since every shape
//      destroyed later scans all of it;
//   4. pull dynamic and kinematic bodies' positions and z angles into their transforms;
//   5. deliver 2D trigger moments, then 3D ones (Collider2D.h, Collider.h).
// While the world's pause holds a scene (World::Pause), a step does 1 and 2 only:
// nothing moves and no moment is found or delivered until the pause lets go.
// Box2D's callbacks only record what happened; nothing of the game runs inside
// Box2D. Transforms tell physics when they change (TransformWatcher), so
// colliders that never move cost nothing per step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class Collider2D;
class Collider;
class Rigidbody2D;
class TriggerVolumes;

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void FixedStep(float dt) override;

  // World gravity, default (0, -9.81).
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // The 2D collider at a world point, triggers included, or nullptr. When several
  // overlap there, the front-most wins: the higher sortingOrder (the first int
  // field "sortingOrder" among the object's components; 0 if none), then the
  // smaller world z (nearer the camera), then the collider added last.
  Collider2D* ColliderAt(Vec2 point);
  // Every 2D collider at the point, front-most first, in the order above.
  std::vector<Collider2D*> CollidersAt(Vec2 point);

  // Brings bodies up to date with colliders enabled and transforms moved since the
  // last step (queries do this themselves).
  void Sync();

  // Counts of work done, for tests and benchmarks.
  struct Work {
    int bufferedMoves = 0;   // Box2D's moved shapes waiting for a step (each shape destroyed scans them)
    int transformsRead = 0;  // transforms compared with their bodies, over the system's life
  };
  Work work() const;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class Collider;
  struct Impl;
  struct Body;

  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c, bool moments);
  void RebuildCollider(Collider2D* c);
  void AddCopy(Collider2D* c);
  void AddRigidbody(Rigidbody2D* rb);
  void RemoveRigidbody(Rigidbody2D* rb);
  void RigidbodyChanged(Rigidbody2D* rb);
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c, bool moments);

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<TriggerVolumes> volumes_;
};

// The current physics of `world` (nullptr when it has none) and its point queries.
PhysicsSystem* PhysicsOf(World& world);
Collider2D* ColliderAt(World& world, Vec2 point);
std::vector<Collider2D*> CollidersAt(World& world, Vec2 point);
// The press point (Collider2D::PressPoint) of the object's first enabled 2D collider.
bool ColliderPressPoint(GameObject* object, Vec2* point);

}  // namespace engine
