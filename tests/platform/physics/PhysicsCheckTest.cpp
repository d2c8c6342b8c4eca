// Lint checks of physics scene data: triggers that can never report, and bad values.
#include <gtest/gtest.h>

#include "platform/engine/SceneFiles.h"
#include "platform/physics/PhysicsCheck.h"
#include "platform/physics/PhysicsFixture.h"

namespace {
using namespace engine;
using physicstest::Lines;

// A component that copies an object and fires an event, like the game's spawners.
class Spawner : public Component {
 public:
  // A scene that fills this in can make copies at run time, which is what keeps the trigger check
  // from judging the file.
  Template what;
  // Gives the tests an event binding whose argument can be checked at load time.
  SceneEvent onHit;
  static void Reflect(Reflector<Spawner>& r) {
    r.Field("what", &Spawner::what);
    r.Field("onHit", &Spawner::onHit);
  }
};

class PhysicsCheckTest : public physicstest::PhysicsTest {
 protected:
  PhysicsCheckTest() { TypeRegistry::Get().Register<Spawner>(); }
  // Wraps a bare object list into a scene and parses it without loading it into the world. It
  // expects no problems, so a typing error in a case's text fails here instead of passing as a
  // missing warning.
  std::shared_ptr<SceneData> Parse(const std::string& objects) {
    std::vector<std::string> problems;
    auto data = ParseScene(R"({"objects": [)" + objects + "]}", "S", "S.json", false, world.files().Source(), &problems);
    EXPECT_EQ(problems, Lines{});
    return data;
  }
};

// Cases that use this put it first, which is why the warning below points at object 0, component
// 0.
const std::string kTriggerSlot = R"({"name": "Slot", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})";
const std::string kWarnSlot =
    "S.json: /objects/0/components/0: trigger BoxCollider2D on \"Slot\" can never report: no other 2D collider in "
    "this file that it could pair with has a Rigidbody2D";

TEST_F(PhysicsCheckTest, TriggersThatCanNeverReportAreWarned) {
  struct Case {
    const char* what;
    std::string objects;
    Lines warnings;
  };
  // A disabled body on an inactive object still counts as a partner. Colliders on the trigger's
  // own object do not, so the slot with a body and a circle of its own is warned about. The 2D and
  // 3D kinds never pair up: the 2D wall with a body does not help the 3D zone.
  const Case cases[] = {
      {"a piece with a body", kTriggerSlot + R"(, {"name": "Piece", "active": false, "components": [
         {"type": "CircleCollider2D"}, {"type": "Rigidbody2D", "enabled": false}]})", {}},
      {"only scenery to meet", kTriggerSlot + R"(, {"name": "Wall", "components": [{"type": "BoxCollider2D"}]})",
       {kWarnSlot}},
      {"a body but nothing else", R"({"name": "Slot", "components": [{"type": "BoxCollider2D", "isTrigger": true},
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})", {kWarnSlot}},
      {"a body meeting scenery", R"({"name": "Slot", "components": [{"type": "BoxCollider2D", "isTrigger": true},
         {"type": "Rigidbody2D"}]}, {"name": "Wall", "components": [{"type": "BoxCollider2D"}]})", {}},
      {"a 3D volume alone", R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
         {"name": "Wall", "components": [{"type": "BoxCollider2D"}, {"type": "Rigidbody2D"}]})",
       {"S.json: /objects/0/components/0: trigger BoxCollider on \"Zone\" can never report: there is no other 3D "
        "collider in this file"}},
      {"a 3D volume and a ball", R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
         {"name": "Ball", "components": [{"type": "SphereCollider"}]})", {}},
      {"a file that makes copies is not judged", kTriggerSlot + R"(, {"name": "Pool", "components": [
         {"type": "Spawner", "what": "Slot"}]})", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(CheckTriggerPairs(*Parse(k.objects)), k.warnings);
  }
}

// Loading runs these checks (the lint too), so such a scene never loads.
TEST_F(PhysicsCheckTest, ValuesThatMakeNoShapeAreProblems) {
  // Good values are mixed in with the bad ones: the sphere, the 3D box and the "kinematic"
  // argument must leave no problem behind.
  const std::string scene = R"({"objects": [{"name": "A", "components": [
      {"type": "Rigidbody2D", "mass": -5}, {"type": "BoxCollider2D", "size": [0, 1]},
      {"type": "CircleCollider2D", "radius": -1}, {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0]]},
      {"type": "SphereCollider", "radius": 1}, {"type": "BoxCollider", "size": [1, 1, 1]},
      {"type": "Spawner", "onHit": [
        {"target": "A", "component": "Rigidbody2D", "method": "SetBodyType", "arg": "kinematic"},
        {"target": "A", "component": "Rigidbody2D", "method": "SetBodyType", "arg": "flying"}]}]},
    {"name": "Flat", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [2, 2]]}]},
    {"name": "Squashed", "scale": [1, 0, 1],
     "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]}]})";
  std::vector<std::string> problems;
  EXPECT_FALSE(world.LoadSceneText(scene, "S", "S.json", &problems));
  // One load collects all the problems, in object and component order. The points of "Flat" lie on
  // one line, so the area is 0. The triangle of "Squashed" is fine by itself, but the object's y
  // scale of 0 flattens it, so the check has to take the scale into account.
  EXPECT_EQ(problems, (Lines{
      "S.json: /objects/0/components/0/mass: must be greater than 0",
      "S.json: /objects/0/components/1/size: must be greater than 0",
      "S.json: /objects/0/components/2/radius: must be greater than 0",
      "S.json: /objects/0/components/3/points: need at least 3 points",
      "S.json: /objects/0/components/6/onHit/1/arg: unknown body type \"flying\" (dynamic, kinematic or static)",
      "S.json: /objects/1/components/0/points: the outline encloses no area",
      "S.json: /objects/2/components/0/points: the outline encloses no area"}));
  // A refused scene must not stay behind half loaded.
  EXPECT_EQ(world.FindScene("S"), nullptr);
}

// No mass at all is refused too, not only a negative one.
TEST_F(PhysicsCheckTest, AMassOfZeroIsAProblem) {
  std::vector<std::string> problems;
  // Zero is the boundary of "greater than 0", so a check that merely looked for negative values
  // would let it through.
  EXPECT_FALSE(world.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody2D", "mass": 0}]}]})",
                                   "S", "S.json", &problems));
  EXPECT_EQ(problems, (Lines{"S.json: /objects/0/components/0/mass: must be greater than 0"}));
  EXPECT_EQ(world.FindScene("S"), nullptr);
}

}  // namespace
