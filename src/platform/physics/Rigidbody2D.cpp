/*
 * Holds a body's settings and passes them to Box2D through the PhysicsSystem. Enabling registers
 * the component with the world's physics, and disabling or destroying it takes it out again.
 * Setters store the value first, then either notify the system or write to the live body. Without
 * a body, the stored velocities are what the getters return, and forces add up in pendingForce_.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/physics/PhysicsSystem.h"

namespace engine {
namespace {
// Degrees in one radian: the component speaks degrees and Box2D radians, so 90 degrees per second
// is passed on as about 1.571.
constexpr float kDegrees = 57.2957795f;
}

Rigidbody2D::~Rigidbody2D() {
  // Unregisters a component destroyed while still attached, so the system keeps no pointer to it.
  if (system_) system_->RemoveRigidbody(this);
}

void Rigidbody2D::OnEnable() {
  World* w = gameObject()->scene()->world();
  // An object whose scene has no world, or whose world has no physics, is simply not registered.
  if (PhysicsSystem* p = w ? PhysicsOf(*w) : nullptr) p->AddRigidbody(this);
}

void Rigidbody2D::OnDisable() {
  if (system_) system_->RemoveRigidbody(this);
}

void Rigidbody2D::Changed() {
  if (system_) system_->RigidbodyChanged(this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  Changed();
}

void Rigidbody2D::SetBodyTypeName(const std::string& name) {
  auto names = EnumNames(BodyType{});
  // A name's position is used as the enum value, so EnumNames must list the names in BodyType's
  // order.
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return SetBodyType(BodyType(i));
  Log::Error(gameObject()->Path() + ":Rigidbody2D.SetBodyType: unknown body type \"" + name +
             "\" (dynamic, kinematic or static)");
}

void Rigidbody2D::SetBodyTypeIndex(int index) {
  // Checked before the cast, so that no value outside the enum reaches SetBodyType.
  if (index < 0 || index > 2) {
    Log::Error(gameObject()->Path() + ":Rigidbody2D.SetBodyType: unknown body type " + std::to_string(index) +
               " (0 dynamic, 1 kinematic, 2 static)");
    return;
  }
  SetBodyType(BodyType(index));
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN, for which every comparison is false, is refused along with
  // 0 and negative values.
  if (!(mass > 0)) {
    Log::Error(gameObject()->Path() + ":Rigidbody2D: mass must be greater than 0, got " + std::to_string(mass));
    return;
  }
  mass_ = mass;
  Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Refused("gravityScale", scale, 0)) return;
  gravityScale_ = scale;
  Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  Changed();
}

Vec2 Rigidbody2D::velocity() const {
  // Once a body exists its own velocity is the answer, since stepping changes it while velocity_
  // keeps the last value set.
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

// Box2D asserts on numbers that are not finite: such a value is refused here.
bool Rigidbody2D::Refused(const char* what, float a, float b) const {
  if (std::isfinite(a) && std::isfinite(b)) return false;
  Log::Error(gameObject()->Path() + ":Rigidbody2D." + what + ": not a finite number; ignored");
  return true;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (Refused("velocity", v.x, v.y)) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Refused("angularVelocity", degreesPerSecond, 0)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond / kDegrees);
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (Refused("AddForce", force.x, force.y)) return;
  if (bodyType_ != BodyType::Dynamic) return;
  // The true wakes the body if it sleeps. Without a body, forces are summed: (1,0) then (0,2)
  // leaves (1,2) pending.
  if (body_) body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  else pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::Reflect(Reflector<Rigidbody2D>& r) {
  r.Base<Component>();
  // Fields are bound to the members directly, so values written this way do not pass through the
  // setters or their checks.
  r.Field("bodyType", &Rigidbody2D::bodyType_);
  r.Field("mass", &Rigidbody2D::mass_);
  r.Field("gravityScale", &Rigidbody2D::gravityScale_);
  r.Field("freezeRotation", &Rigidbody2D::freezeRotation_);
  r.Field("velocity", &Rigidbody2D::velocity_);
  r.Field("angularVelocity", &Rigidbody2D::angularVelocity_);
  // Both overloads share one name, one taking the type as text and the other as a number.
  r.Method("SetBodyType", &Rigidbody2D::SetBodyTypeName);
  r.Method("SetBodyType", &Rigidbody2D::SetBodyTypeIndex);
  r.Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
  r.Method("SetFreezeRotation", &Rigidbody2D::SetFreezeRotation);
}

}  // namespace engine
