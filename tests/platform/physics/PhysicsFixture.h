/*
 * Installs physics in the test world and turns the trigger callbacks that a probe receives into
 * lines of text, which tests compare in order. The probes append to one shared list,
 * testsupport::Moments(), and Take() empties it. A check therefore sees just what was recorded
 * since the last Take(), whether by a Step() or by a direct call on an object.
 */
#pragma once
// A world with physics, one fixed step (0.02 s) per Step(), and a probe that
// records trigger moments as "object:moment:other".
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace physicstest {

using Lines = std::vector<std::string>;

class TriggerProbe : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* o) override { Note("enter2d", o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Note("exit2d", o); }
  void OnTriggerEnter(engine::Collider* o) override { Note("enter", o); }
  void OnTriggerExit(engine::Collider* o) override { Note("exit", o); }
  void Note(const char* m, engine::Component* o) {
    testsupport::Moments().push_back(gameObject()->name() + ":" + m + ":" + o->gameObject()->name());
    // Runs after the line is recorded, so moments caused by the callback are listed behind the one
    // that set them off.
    if (onMoment) onMoment(m, o);
  }
  std::function<void(const char*, engine::Component*)> onMoment;
};

class PhysicsTest : public testsupport::EngineTest {
 protected:
  PhysicsTest() {
    engine::TypeRegistry::Get().Register<TriggerProbe>();
    engine::AddPhysics(world);
    world.time().fixedDeltaTime = 0.02f;
  }
  engine::PhysicsSystem& physics() { return *world.GetSystem<engine::PhysicsSystem>(); }
  // One frame with exactly one fixed step.
  void Step(int n = 1) { Frames(n, 0.02f); }
  Lines Take() {
    Lines out;
    // Swapping with an empty list hands over the lines and clears the shared one together.
    out.swap(testsupport::Moments());
    return out;
  }
  engine::GameObject* Object(const std::string& path) { return world.FindScene("Test")->Find(path); }
};

}  // namespace physicstest
