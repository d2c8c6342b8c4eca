#pragma once
// The physics folder's registration: its component types for scene data, and
// the PhysicsSystem for a world.
#include "platform/engine/Reflect.h"
#include "platform/engine/World.h"

namespace engine {
// Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D,
// Collider, BoxCollider, SphereCollider.
void RegisterPhysics(TypeRegistry& r);
// Adds a PhysicsSystem to `world` unless it has one.
void AddPhysics(World& world);
}  // namespace engine
