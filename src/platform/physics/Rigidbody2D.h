#pragma once
// A 2D rigid body: makes its object's 2D colliders move under gravity and forces
// (dynamic), move only by their velocity or by code (kinematic), or stay put
// unless code moves them (static). Without one, an object's colliders are static
// scenery and do not report trigger moments to each other (see Collider2D.h).
//
// Values set before the first physics step (velocity, forces) wait for the body.
// Disabling the component (or deactivating the object) takes the body out; the
// object's colliders stay as static scenery until it comes back.
#include <array>
#include <string>

#include "platform/engine/Engine.h"

class b2Body;

namespace engine {

class PhysicsSystem;

class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };
  friend constexpr std::array<const char*, 3> EnumNames(BodyType) { return {"dynamic", "kinematic", "static"}; }

  ~Rigidbody2D() override;

  BodyType bodyType() const { return bodyType_; }
  void SetBodyType(BodyType type);
  // For event bindings: "dynamic", "kinematic" or "static" (an error line and no
  // change for any other name), or 0, 1, 2 in that order.
  void SetBodyTypeName(const std::string& name);
  void SetBodyTypeIndex(int index);

  // Mass in kilograms; must be greater than 0.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // When set, the body never turns (its z angle stays as code sets it).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // Linear velocity in units per second; angular velocity in degrees per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // A continuous force (newtons) applied at the centre of mass for the next physics
  // step only: that step changes the velocity by force * step / mass. Several calls
  // before a step add up. Does nothing on kinematic and static bodies.
  void AddForce(Vec2 force);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Rigidbody2D>& r);

 private:
  friend class PhysicsSystem;
  void Changed();
  bool Refused(const char* what, float a, float b) const;

  BodyType bodyType_ = BodyType::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  Vec2 pendingForce_;
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
};

}  // namespace engine
