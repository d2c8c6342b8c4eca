// Bodies, forces, transform sync, point queries and scene data of the physics types.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace {
using namespace engine;
using physicstest::Lines;

// Stands in for a renderer: the point query reads "sortingOrder" by reflection.
class Sorted : public Component {
 public:
  int sortingOrder = 0;
  static void Reflect(Reflector<Sorted>& r) { r.Field("sortingOrder", &Sorted::sortingOrder); }
};

// Adds the Sorted type and a body lookup to the shared physics fixture. Each test loads its own
// scene text, advances it with steps or frames, and reads back transforms, queries or the log.
class PhysicsBodyTest : public physicstest::PhysicsTest {
 protected:
  // Scene text refers to components by type name, so Sorted must be known before a test loads a
  // scene that uses it.
  PhysicsBodyTest() { TypeRegistry::Get().Register<Sorted>(); }
  Rigidbody2D* Body(const std::string& path) { return Object(path)->GetComponent<Rigidbody2D>(); }
};

TEST_F(PhysicsBodyTest, AddForceChangesVelocityByForceTimesStepOverMassForOneStep) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "CircleCollider2D"},
    {"type": "Rigidbody2D", "mass": 2, "gravityScale": 0}]}]})");
  Rigidbody2D* rb = Body("A");
  rb->AddForce({10, 0});  // before the body exists: waits for it
  rb->AddForce({0, 4});
  Step();
  // Both forces add up before the step: 10 * 0.02 / 2 = 0.1 along x and 4 * 0.02 / 2 = 0.04 along
  // y. Gravity is scaled to 0 so nothing else changes the velocity.
  EXPECT_NEAR(rb->velocity().x, 10 * 0.02f / 2, 1e-6);
  EXPECT_NEAR(rb->velocity().y, 4 * 0.02f / 2, 1e-6);
  Step();
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-6) << "the force lasted one step";
  // A force added in a frame without a fixed step waits for the next step.
  rb->AddForce({-20, 0});
  // Half a fixed step: no physics step runs yet, so the velocity must not change. The second frame
  // of 0.01 completes the 0.02 and applies the force, giving 0.1 - 0.2 = -0.1.
  Frames(1, 0.01f);
  EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-6);
  Frames(1, 0.01f);
  EXPECT_NEAR(rb->velocity().x, 0.1f - 20 * 0.02f / 2, 1e-6);
  rb->SetVelocity({0, 0});
  // The new velocity reads back at once, without a step.
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsBodyTest, GravityAndTheDefaultSetting) {
  EXPECT_EQ(physics().gravity(), (Vec2{0, -9.81f}));
  Load(R"({"objects": [{"name": "A", "position": [1, 2, 3], "components": [{"type": "BoxCollider2D"},
    {"type": "Rigidbody2D", "mass": 5}]},
    {"name": "K", "components": [{"type": "Rigidbody2D", "bodyType": "kinematic"}]}]})");
  Step();
  // One step from rest gives -9.81 * 0.02 = -0.1962; the mass of 5 plays no part.
  EXPECT_NEAR(Body("A")->velocity().y, -9.81f * 0.02f, 1e-5);
  EXPECT_LT(Object("A")->transform()->position().y, 2.0f) << "pulled back into the transform";
  EXPECT_EQ(Object("A")->transform()->position().z, 3) << "depth kept";
  EXPECT_EQ(Body("K")->velocity(), (Vec2{0, 0})) << "kinematic bodies ignore gravity";
  physics().SetGravity({0, 0});
  // Turning gravity off does not remove the speed already gained, so it is cleared too before
  // checking that nothing pulls any more.
  Body("A")->SetVelocity({0, 0});
  Step();
  EXPECT_EQ(Body("A")->velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsBodyTest, TransformsSyncBothWays) {
  Load(R"({"objects": [
    {"name": "D", "components": [{"type": "BoxCollider2D"}, {"type": "Rigidbody2D", "gravityScale": 0,
      "velocity": [1, 0]}]},
    {"name": "K", "position": [0, 5, 0], "components": [{"type": "BoxCollider2D"},
      {"type": "Rigidbody2D", "bodyType": "kinematic", "angularVelocity": 90}]},
    {"name": "S", "position": [0, -5, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true}]}]})");
  // 50 steps of 0.02 seconds. D moves 1 unit at velocity 1, and K turns 90 degrees, which shows
  // that angular velocity is in degrees per second.
  Step(50);  // one second
  EXPECT_NEAR(Object("D")->transform()->position().x, 1, 1e-3);
  EXPECT_NEAR(Object("K")->transform()->eulerAngles().z, 90, 0.1);
  // Code moves a dynamic body: it continues from there with its velocity.
  Object("D")->transform()->SetPosition({10, 0, 0});
  Step();
  // 10 + 1 * 0.02: the step starts from the place set by code, not from where the body was.
  EXPECT_NEAR(Object("D")->transform()->position().x, 10.02f, 1e-3);
  EXPECT_NEAR(Body("D")->velocity().x, 1, 1e-4);
  // Code moves and turns scenery: queries see it without a step.
  Object("S")->transform()->SetPosition({20, 0, 0});
  Object("S")->transform()->SetEulerAngles({0, 0, 45});
  // A unit box turned by 45 degrees reaches about 0.707 from its centre along the axes, so 0.65 is
  // inside; unturned it would end at 0.5.
  EXPECT_EQ(ColliderAt(world, {20, 0.65f}), Object("S")->GetComponent<Collider2D>()) << "the corner turned up";
  EXPECT_EQ(ColliderAt(world, {20.6f, 0}), Object("S")->GetComponent<Collider2D>());
  // The old place must be empty, or the shape would have been left behind.
  EXPECT_EQ(ColliderAt(world, {0, -5}), nullptr);
  // Scale applies to shapes, also when it changes later.
  Object("S")->transform()->SetEulerAngles({0, 0, 0});
  // Unturned, the box ends at x = 20.5. The doubled width moves that edge to 21, so the same point
  // is then a hit, while the height still ends at 0.5.
  EXPECT_EQ(ColliderAt(world, {20.9f, 0}), nullptr);
  Object("S")->transform()->SetLocalScale({2, 1, 1});
  EXPECT_NE(ColliderAt(world, {20.9f, 0}), nullptr);
  EXPECT_EQ(ColliderAt(world, {20, 0.6f}), nullptr);
}

TEST_F(PhysicsBodyTest, ChildOfAMovedParentFollows) {
  Load(R"({"objects": [{"name": "P", "components": [],
    "children": [{"name": "C", "position": [1, 0, 0], "components": [{"type": "BoxCollider2D"}]}]}]})");
  Object("P")->transform()->SetPosition({5, 0, 0});
  Object("P")->transform()->SetLocalScale({2, 2, 1});
  // The parent's scale applies to both offset and size: the centre is at 5 + 2 * 1 = 7 and the
  // half width is 1, so the box spans 6 to 8.
  EXPECT_EQ(ColliderAt(world, {7.9f, 0}), Object("P/C")->GetComponent<Collider2D>());
}

TEST_F(PhysicsBodyTest, PointQueryPicksTheFrontMost) {
  Load(R"({"objects": [
    {"name": "Back", "position": [0, 0, 1], "components": [{"type": "BoxCollider2D", "size": [4, 4]}]},
    {"name": "Front", "position": [0, 0, -1], "components": [{"type": "CircleCollider2D", "isTrigger": true}]},
    {"name": "Sorted", "position": [0, 0, 5], "components": [{"type": "Sorted", "sortingOrder": 3},
      {"type": "BoxCollider2D", "offset": [0.4, 0]}]},
    {"name": "Off", "components": [{"type": "BoxCollider2D", "size": [9, 9], "enabled": false}]},
    {"name": "Hidden", "active": false, "components": [{"type": "BoxCollider2D", "size": [9, 9]}]},
    {"name": "Poly", "position": [10, 0, 0], "components": [{"type": "PolygonCollider2D",
      "points": [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]]}]}]})");
  // Lists the hits by name in the order the query returns them, front-most first.
  auto names = [&](Vec2 p) {
    Lines out;
    for (Collider2D* c : CollidersAt(world, p)) out.push_back(c->gameObject()->name());
    return out;
  };
  // The sorting order outranks depth: "Sorted" has the largest z but comes first with its 3. The
  // other two are equal in that respect, and the smaller z is in front.
  EXPECT_EQ(names({0.1f, 0}), (Lines{"Sorted", "Front", "Back"}));
  // The offset puts the "Sorted" box at x from -0.1 to 0.9, so this point misses it and still hits
  // the trigger circle.
  EXPECT_EQ(names({-0.4f, 0}), (Lines{"Front", "Back"}));
  EXPECT_EQ(names({1.5f, 1.5f}), (Lines{"Back"}));
  EXPECT_EQ(ColliderAt(world, {0.1f, 0})->gameObject()->name(), "Sorted");
  // The disabled and the inactive 9 x 9 boxes both cover this point, reaching to 4.5; neither may
  // be found.
  EXPECT_EQ(ColliderAt(world, {3, 3}), nullptr);
  // In the outline's own coordinates this is (0.5, 1.5), right on the edge from [1, 1] to [0, 2],
  // and it counts as a hit.
  EXPECT_EQ(names({10.5f, 1.5f}), (Lines{"Poly"})) << "left arm of the concave outline";
  EXPECT_EQ(names({11, 1.5f}), Lines{}) << "the notch";
  EXPECT_TRUE(Object("Back")->GetComponent<Collider2D>()->OverlapPoint({1.9f, -1.9f}));
}

// Where a scripted press lands: the middle of the shape in the world, inside it
// even when the outline's middle is not (the notch of a V).
TEST_F(PhysicsBodyTest, PressPointIsTheMiddleOfTheShape) {
  Load(R"({"objects": [
    {"name": "Box", "position": [1, 1, 0], "scale": [2, 3, 1], "rotation": [0, 0, 90],
      "components": [{"type": "BoxCollider2D", "offset": [0.5, 0.5]}]},
    {"name": "Vee", "position": [10, 0, 0], "components": [{"type": "PolygonCollider2D",
      "points": [[0, 0], [2, 0], [2, 2], [1, 0.2], [0, 2]]}]},
    {"name": "Off", "components": [{"type": "BoxCollider2D", "enabled": false}]}]})");
  Vec2 p;
  ASSERT_TRUE(ColliderPressPoint(Object("Box"), &p));
  EXPECT_NEAR(p.x, 1 - 1.5f, 1e-4f);  // offset scaled to (1, 1.5), turned a quarter
  // The turned offset is (-1.5, 1); added to the position (1, 1) it gives (-0.5, 2).
  EXPECT_NEAR(p.y, 1 + 1.0f, 1e-4f);
  ASSERT_TRUE(ColliderPressPoint(Object("Vee"), &p));
  // The middle of the bounds would be local (1, 1), inside the notch that goes down to y = 0.2.
  // The test asks for a point inside the shape and leaves open which one.
  EXPECT_TRUE(Object("Vee")->GetComponent<Collider2D>()->OverlapPoint(p)) << p.x << "," << p.y;
  // A disabled collider offers no place to press, which the return value reports.
  EXPECT_FALSE(ColliderPressPoint(Object("Off"), &p));
}

TEST_F(PhysicsBodyTest, SceneDataSetsEveryField) {
  Load(R"({"objects": [{"name": "A", "components": [
    {"type": "Rigidbody2D", "bodyType": "kinematic", "mass": 3, "gravityScale": 0.5, "freezeRotation": true,
     "velocity": [1, 2], "angularVelocity": 30},
    {"type": "BoxCollider2D", "size": [2, 3], "offset": [1, 0], "isTrigger": true},
    {"type": "CircleCollider2D", "radius": 2, "offset": [0, 1]},
    {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
    {"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true},
    {"type": "SphereCollider", "radius": 1.5, "center": [1, 0, 0]}]}]})");
  GameObject* a = Object("A");
  auto* rb = a->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), Rigidbody2D::BodyType::Kinematic);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  // No step has run, so the velocities come straight from the scene data.
  EXPECT_EQ(rb->velocity(), (Vec2{1, 2}));
  EXPECT_EQ(rb->angularVelocity(), 30);
  auto* box = a->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size(), (Vec2{2, 3}));
  EXPECT_EQ(box->offset(), (Vec2{1, 0}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_EQ(a->GetComponent<CircleCollider2D>()->radius(), 2);
  EXPECT_EQ(a->GetComponent<PolygonCollider2D>()->points().size(), 3u);
  EXPECT_EQ(a->GetComponent<BoxCollider>()->size(), (Vec3{1, 2, 3}));
  EXPECT_EQ(a->GetComponent<BoxCollider>()->center(), (Vec3{0, 1, 0}));
  EXPECT_TRUE(a->GetComponent<BoxCollider>()->isTrigger());
  EXPECT_EQ(a->GetComponent<SphereCollider>()->radius(), 1.5f);

  std::vector<std::string> problems;
  // Two bad components in one load: an unknown body type and a single number where a pair is
  // needed. Both must be reported, not just the first.
  EXPECT_FALSE(world.LoadSceneText(R"({"objects": [{"name": "A", "components": [
    {"type": "Rigidbody2D", "bodyType": "flying"}, {"type": "BoxCollider2D", "size": 1}]}]})",
                                   "Bad", "Bad.json", &problems));
  // An assertion that stops the test, because the lines below index into the list.
  ASSERT_EQ(problems.size(), 2u);
  // rfind with position 0 tests for a prefix: file and path are fixed, the wording after them is
  // free.
  EXPECT_EQ(problems[0].rfind("Bad.json: /objects/0/components/0/bodyType: ", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("Bad.json: /objects/0/components/1/size: ", 0), 0u) << problems[1];
}

TEST_F(PhysicsBodyTest, BodyTypeFromEventsAndBadValuesAreReported) {
  // Scene data with a zero size does not load; code can still make one.
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody2D", "gravityScale": 0}]}]})");
  Object("A")->AddComponent<BoxCollider2D>()->SetSize({0, 1});
  Step();
  EXPECT_EQ(TakeLog(), (Lines{"error Test/A:BoxCollider2D: size must be greater than 0, got [0.000000, 1.000000]"}));
  Rigidbody2D* rb = Body("A");
  const TypeInfo& type = TypeOf<Rigidbody2D>();
  SceneEvent e;
  // The name can have several overloads. Binding just the one that takes a string means "static"
  // decides the result, not the index 1 that is also filled in.
  for (const MethodInfo* m : type.FindMethods("SetBodyType")) {
    Arg arg;
    arg.kind = m->arg;
    arg.s = "static";
    arg.i = 1;
    if (m->arg == ArgKind::String) e.AddBinding(rb, type, *m, arg);
  }
  e.Invoke();
  EXPECT_EQ(rb->bodyType(), Rigidbody2D::BodyType::Static);
  rb->SetBodyTypeIndex(1);
  EXPECT_EQ(rb->bodyType(), Rigidbody2D::BodyType::Kinematic);
  // An unknown name and a mass of 0 are each logged and ignored, so the body stays kinematic and
  // the mass keeps its 1.
  rb->SetBodyTypeName("flying");
  rb->SetMass(0);
  EXPECT_EQ(rb->bodyType(), Rigidbody2D::BodyType::Kinematic);
  EXPECT_EQ(rb->mass(), 1);
  EXPECT_EQ(TakeLog(), (Lines{
      "error Test/A:Rigidbody2D.SetBodyType: unknown body type \"flying\" (dynamic, kinematic or static)",
      "error Test/A:Rigidbody2D: mass must be greater than 0, got 0.000000"}));
}

TEST_F(PhysicsBodyTest, VolumesOverlapAsOrientedShapes) {
  // Takes half extents, not full sizes, and turns the volume's axes about z by an angle in
  // degrees.
  auto box = [](Vec3 c, Vec3 half, float angleZ) {
    Volume v;
    v.center = c;
    v.half = half;
    Quat q = Quat::FromEuler({0, 0, angleZ});
    for (int i = 0; i < 3; ++i) v.axes[i] = q.Rotate(v.axes[i]);
    return v;
  };
  auto sphere = [](Vec3 c, float r) {
    Volume v;
    v.sphere = true;
    v.center = c;
    v.radius = r;
    return v;
  };
  struct Case {
    const char* what;
    Volume a, b;
    bool overlap;
  };
  // The margins are narrow on purpose. A box turned by 45 degrees reaches 1.414, and 1.414 + 1 =
  // 2.414 is more than 2.3, so they meet. The sphere at (1.6, 1.6) is about 0.849 from the corner
  // (1, 1), beyond its radius of 0.8. Exact contact counts as overlap.
  const Case cases[] = {
      {"boxes side by side", box({0, 0, 0}, {1, 1, 1}, 0), box({2.1f, 0, 0}, {1, 1, 1}, 0), false},
      {"boxes touching", box({0, 0, 0}, {1, 1, 1}, 0), box({2, 0, 0}, {1, 1, 1}, 0), true},
      {"a turned box reaches further", box({0, 0, 0}, {1, 1, 1}, 45), box({2.3f, 0, 0}, {1, 1, 1}, 0), true},
      {"turned boxes apart on an edge axis", box({0, 0, 0}, {1, 1, 1}, 45), box({2.9f, 2.9f, 0}, {1, 1, 1}, 45),
       false},
      {"sphere near a box corner, outside", sphere({1.6f, 1.6f, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}, 0), false},
      {"sphere on a box face", sphere({1.7f, 0, 0}, 0.8f), box({0, 0, 0}, {1, 1, 1}, 0), true},
      {"spheres", sphere({0, 0, 0}, 1), sphere({0, 0, 1.9f}, 1), true},
      {"spheres apart", sphere({0, 0, 0}, 1), sphere({0, 0, 2.1f}, 1), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Overlaps(k.a, k.b), k.overlap);
    // The answer must not depend on the order of the two volumes, which matters most for the mixed
    // sphere and box pairs.
    EXPECT_EQ(Overlaps(k.b, k.a), k.overlap);
  }
}

TEST_F(PhysicsBodyTest, WorldTeardownWithLiveOverlapsIsQuiet) {
  // A second world that the test can destroy itself while the fixture's own world lives on.
  auto w = std::make_unique<World>();
  AddPhysics(*w);
  w->time().fixedDeltaTime = 0.02f;
  std::vector<std::string> problems;
  ASSERT_TRUE(w->LoadSceneText(R"({"objects": [
    {"name": "B", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "BoxCollider", "isTrigger": true},
      {"type": "TriggerProbe"}]},
    {"name": "A", "components": [{"type": "CircleCollider2D"}, {"type": "SphereCollider"},
      {"type": "Rigidbody2D", "bodyType": "kinematic"}]}]})", "T", "T.json", &problems));
  // As long as one fixed step, so both the 2D and the 3D pair enter and are still overlapping when
  // the world goes.
  w->Step(0.02f);
  EXPECT_EQ(Take(), (Lines{"B:enter2d:A", "B:enter:A"}));
  w.reset();
  // Makes the fixture's world the current one again now that the other is gone.
  world.MakeCurrent();
  // Tearing down a world with live overlaps must not send exit moments.
  EXPECT_EQ(Take(), Lines{});
}

}  // namespace

// Box2D asserts on numbers that are not finite; a pose made at run time (a curve
// times a far destination) can overflow a float.
TEST_F(PhysicsBodyTest, PosesAndVelocitiesThatAreNotFiniteNeverReachBox2D) {
  Load(R"({"objects": [{"name": "A", "position": [1, 2, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "isTrigger": true}]},
    {"name": "B", "components": [{"type": "BoxCollider2D"}]}]})");
  Step();
  Rigidbody2D* rb = Body("A");
  // Just below the largest float, about 3.4e38, so doubling it overflows to infinity.
  const float huge = 3e38f;
  Object("A")->transform()->SetPosition({huge * 2, 0, 0});  // infinity
  Object("B")->transform()->SetLocalScale({huge * 2, 1, 1});
  Step();
  // The second step meets the same bad poses, yet the log below has one line for each object: the
  // report is not repeated.
  Step();
  rb->SetVelocity({std::nanf(""), 0});
  rb->AddForce({0, -huge * 2});
  EXPECT_EQ(TakeLog(), (Lines{
      "error Test/A: position, angle or scale is not a finite number; its physics body stays where it was",
      "error Test/B: position, angle or scale is not a finite number; its physics body stays where it was",
      "error Test/A:Rigidbody2D.velocity: not a finite number; ignored",
      "error Test/A:Rigidbody2D.AddForce: not a finite number; ignored"}));
  // Both the NaN velocity and the infinite force were dropped, so the body keeps its zero
  // velocity.
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  // A finite position is accepted again without a complaint. B still has its infinite scale, so
  // the empty log also shows that its old report does not come back.
  Object("A")->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_TRUE(TakeLog().empty());
}
