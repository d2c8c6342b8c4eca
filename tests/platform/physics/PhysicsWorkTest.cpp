// Counts of the work physics does for a stage of static triggers: what a
// thousand loads leave for the unload to scan, and what a step reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/PhysicsFixture.h"

namespace {
using namespace engine;

class PhysicsWorkTest : public physicstest::PhysicsTest {
 protected:
  // `n` static trigger boxes in a row, apart.
  static std::string Stage(int n) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < n; ++i)
      s += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" +
           std::to_string(i) + R"(, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true}]})";
    return s + "]}";
  }
};

TEST_F(PhysicsWorkTest, AThousandLoadsLeaveTheUnloadNoMoreToScan) {
  struct Case {
    const char* what;
    float fixedStep;
    int buffered;  // moved shapes Box2D holds when the unload begins
  } cases[] = {
      {"a fixed step between load and unload", 0.02f, 0},
      {"no fixed step: a point query builds the bodies", 1000.0f, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.time().fixedDeltaTime = c.fixedStep;
    int first = -1, last = -1;
    for (int i = 1; i <= 1000; ++i) {
      Load(Stage(20));
      Step();
      ColliderAt(world, {0, 0});
      last = physics().work().bufferedMoves;
      if (i == 1) first = last;
      world.UnloadSceneAsync("Test");
      Step();
    }
    EXPECT_EQ(first, c.buffered);
    EXPECT_EQ(last, first);
    EXPECT_EQ(physics().work().bufferedMoves, 0);  // the unload took them in
  }
}

// The record is dropped without a contact search while nothing moves; a body
// that comes later still finds the triggers it is placed on.
TEST_F(PhysicsWorkTest, ABodyAddedAfterTheRecordWasDroppedMeetsTheTriggers) {
  Load(Stage(20));
  Step(3);
  ASSERT_EQ(physics().work().bufferedMoves, 0);
  Load(R"({"objects": [{"name": "Ball", "position": [4, 0, 0], "components": [
    {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "TriggerProbe"},
    {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0}]}]})", "Late");
  Step(2);
  EXPECT_EQ(Take(), (physicstest::Lines{"Ball:enter2d:T4"}));
}

TEST_F(PhysicsWorkTest, TriggersThatNeverMoveAreNotReadAtAStep) {
  Load(Stage(20));
  Step();
  int before = physics().work().transformsRead;
  Step(100);
  EXPECT_EQ(physics().work().transformsRead, before);
  Object("T3")->transform()->SetPosition({3, 5, 0});
  Step();
  EXPECT_EQ(physics().work().transformsRead, before + 1);
  Collider2D* moved = ColliderAt(world, {3, 5});
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->gameObject()->name(), "T3");
  EXPECT_EQ(ColliderAt(world, {3, 0}), nullptr);
}

}  // namespace
