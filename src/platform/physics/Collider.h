#pragma once
// The base of the 3D trigger volumes (BoxCollider, SphereCollider). There are no 3D
// dynamics: 3D colliders only find overlaps, tested after every physics step.
//
// Which pairs report. Two 3D colliders report OnTriggerEnter(other) when they start
// to overlap and OnTriggerExit(other) when they stop, when both are enabled, on
// objects active in the hierarchy and on different objects, and at least one of
// the two is a trigger. No body is needed. 2D and 3D colliders never meet.
//
// Shapes are exact: a box is an oriented box (the object's world rotation and scale
// applied to `size` around `center`), a sphere's radius scales with the largest of
// the object's world scale axes.
//
// Delivery, order and leaving without moving work as for 2D colliders (Collider2D.h):
// after the step, exits then enters, the trigger's object first, every component of
// an active object; a collider disabled, deactivated or destroyed while overlapping
// delivers its exits at once, inside its disabled moment.
//
// Trace (with Trace::on()), one line per pair moment:
//   frame 12 trigger-enter Stage/Slot:BoxCollider Stage/Piece:SphereCollider
//   frame 30 trigger-exit Stage/Slot:BoxCollider Stage/Piece:SphereCollider
#include <cstdint>

#include "platform/engine/Engine.h"

namespace engine {

class PhysicsSystem;

// A collider in world space: an oriented box (center, unit axes, half sizes) or a sphere.
struct Volume {
  bool sphere = false;
  Vec3 center;
  Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 half;
  float radius = 0;
  Vec3 min, max;  // world bounds
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  // The shape's centre in the object's axes (before scale).
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center) { center_ = center; }

  // The shape in world space, now.
  virtual Volume WorldVolume() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Collider>& r);

 private:
  friend class PhysicsSystem;
  friend class TriggerVolumes;
  bool isTrigger_ = false;
  Vec3 center_;
  PhysicsSystem* system_ = nullptr;
  uint64_t serial_ = 0;
};

// Whether two volumes overlap (touching counts).
bool Overlaps(const Volume& a, const Volume& b);

}  // namespace engine
