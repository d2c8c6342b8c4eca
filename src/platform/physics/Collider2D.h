#pragma once
// The base of the 2D colliders (BoxCollider2D, CircleCollider2D, PolygonCollider2D):
// a shape on an object, solid or a trigger volume, simulated by Box2D.
//
// Bodies. A collider belongs to the Rigidbody2D on its own object. An object with
// colliders but no enabled Rigidbody2D gets an internal static body. Parents and
// children are separate bodies; moving a parent teleports its children's bodies.
// The object's world scale (x, y) scales the shape; its z angle turns it.
//
// Which pairs report trigger moments. Two colliders report to each other when
//   1. both are enabled, on objects active in the hierarchy, and on different objects;
//   2. at least one of the two is a trigger (isTrigger); and
//   3. at least one of the two objects has an enabled Rigidbody2D, of any body type
//      (dynamic, kinematic or static).
// So two colliders without a Rigidbody2D never report to each other, and two solid
// colliders never report (they collide). A pair reports OnTriggerEnter2D(other) when
// its shapes start to overlap and OnTriggerExit2D(other) when they stop; a collider
// made of several pieces (a concave polygon) counts as one.
//
// When. Overlaps are found during each physics step and delivered after it, on
// the main thread: all exits, then all enters. Each moment goes first to the
// trigger's object (when both are triggers, the collider made first), then to
// the other object. On an object, every component gets it in component order,
// enabled or not (a moment may enable a component), while the object is active
// in the hierarchy and not being destroyed.
//
// Leaving without moving. A collider that is disabled, whose object is deactivated,
// or that is destroyed (alone or with its object) ends its overlaps at once: the
// exits are delivered right then, inside its disabled moment, while both colliders
// are still alive. Changing isTrigger, the shape or a body's type takes effect at
// the next physics step, where pairs that still overlap report nothing new.
//
// Trace (with Trace::on()), one line per pair moment, first the side delivered first:
//   frame 12 trigger-enter-2d Stage/Slot:BoxCollider2D Stage/Piece:CircleCollider2D
//   frame 30 trigger-exit-2d Stage/Slot:BoxCollider2D Stage/Piece:CircleCollider2D
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

class b2Fixture;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// A convex piece of a collider's outline in its body's frame, scale applied:
// a circle (center, radius) or a polygon of 3 to 8 points.
struct ShapePiece {
  bool circle = false;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // The shape's offset from the object's origin, in the object's axes (scaled).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // The Rigidbody2D this collider moves with, or nullptr (static scenery).
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the shape (false while not simulated).
  bool OverlapPoint(Vec2 point) const;
  // Where a press on this collider lands: the middle of its shape in the world
  // (offset, scale and turn applied), or of its first piece when the outline's
  // middle lies outside it. False while not simulated.
  bool PressPoint(Vec2* point) const;

  // The outline as convex pieces for this world scale. False, with `error` saying
  // which field is wrong, when the data makes no shape.
  virtual bool Shapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const = 0;

  // A copy of the shape at `local` (a point of the object's own frame, as a scratch
  // layer's stamps are): the collider stays one collider, now of more pieces, and
  // reports as one. A built collider gains the copy's pieces alone.
  void AddCopy(Vec2 local);
  const std::vector<Vec2>& copies() const { return copies_; }
  // Appends the pieces of copy `copy` (0: the shape at the object's origin, then
  // each copy in the order added).
  bool CopyShapes(size_t copy, Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const;
  // Every copy's pieces, the object's own first.
  bool AllShapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Collider2D>& r);

 protected:
  // A shape field changed from code: rebuilt at the next physics step.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  Vec2 offset_;
  PhysicsSystem* system_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<Vec2> copies_;
  uint64_t serial_ = 0;       // order of first simulation, for delivery order
  bool shapeError_ = false;   // the shape error was logged
};

}  // namespace engine
