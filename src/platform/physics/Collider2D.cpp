/*
 * Ties a collider component to the physics system that builds its Box2D fixtures. Enabling
 * registers it, and from then until it is disabled or destroyed, system_ is set and changes to the
 * shape are passed on. Derived classes supply the basic outline through Shapes, which is repeated
 * here for each added copy. Point queries sync the system first, then ask the fixtures.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
  // Only when no disabled moment came first (a world torn down): no moments then.
  if (system_) system_->RemoveCollider(this, false);
}

void Collider2D::OnEnable() {
  World* w = gameObject()->scene()->world();
  if (PhysicsSystem* p = w ? PhysicsOf(*w) : nullptr) p->AddCollider(this);
}

void Collider2D::OnDisable() {
  if (system_) system_->RemoveCollider(this, true);
}

void Collider2D::SetTrigger(bool trigger) {
  // Setting the same value again must not destroy and rebuild the fixtures.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Without a system only the fields change; fixtures built later read the current values.
  if (system_) system_->RebuildCollider(this);
}

void Collider2D::AddCopy(Vec2 local) {
  // Stored before the call, because the system builds the copy numbered copies_.size().
  copies_.push_back(local);
  if (system_) system_->AddCopy(this);
}

bool Collider2D::CopyShapes(size_t copy, Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const {
  size_t from = out->size();
  if (!Shapes(scale, out, error)) return false;
  if (copy == 0) return true;
  // Copy 1 reads copies_[0]; a local point (2, 1) at scale (3, 3) shifts the pieces by (6, 3).
  Vec2 by{copies_[copy - 1].x * scale.x, copies_[copy - 1].y * scale.y};
  for (size_t i = from; i < out->size(); ++i) {
    (*out)[i].center = (*out)[i].center + by;
    for (Vec2& p : (*out)[i].points) p = p + by;
  }
  return true;
}

bool Collider2D::AllShapes(Vec2 scale, std::vector<ShapePiece>* out, std::string* error) const {
  out->clear();
  for (size_t k = 0; k <= copies_.size(); ++k)
    if (!CopyShapes(k, scale, out, error)) return false;
  return true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  auto* rb = gameObject()->GetComponent<Rigidbody2D>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!system_) return false;
  // Builds pending fixtures and moves bodies to their transforms, so the test sees the current
  // pose.
  system_->Sync();
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

bool Collider2D::PressPoint(Vec2* point) const {
  if (!system_) return false;
  system_->Sync();
  if (fixtures_.empty()) return false;
  b2AABB bounds = fixtures_.front()->GetAABB(0);
  for (const b2Fixture* f : fixtures_) bounds.Combine(f->GetAABB(0));
  b2Vec2 c = bounds.GetCenter();
  if (!OverlapPoint({c.x, c.y})) {  // a concave outline: the first piece's own middle
    const b2Fixture* f = fixtures_.front();
    const b2Shape* shape = f->GetShape();
    b2Vec2 local = shape->GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(shape)->m_centroid
                                                         : static_cast<const b2CircleShape*>(shape)->m_p;
    // The local middle is in the body's frame, so the body's transform takes it to the world.
    c = b2Mul(f->GetBody()->GetTransform(), local);
  }
  *point = {c.x, c.y};
  return true;
}

void Collider2D::Reflect(Reflector<Collider2D>& r) {
  r.Base<Component>();
  r.Field("isTrigger", &Collider2D::isTrigger_);
  r.Field("offset", &Collider2D::offset_);
}

}  // namespace engine
