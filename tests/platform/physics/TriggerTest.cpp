// Trigger moments: which pairs report, in which order, and what ends an overlap.
#include <gtest/gtest.h>

#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/PhysicsFixture.h"

namespace {
using namespace engine;
using physicstest::Lines;

class TriggerTest : public physicstest::PhysicsTest {
 protected:
  // B sits at the origin, A starts at x = -5; both carry a probe after their colliders.
  void LoadPair(const std::string& b, const std::string& a) {
    // Each argument is spliced into the scene as a list of components joined by commas, without a
    // comma at either end. B comes first in the file, so its components are made first. Because
    // the probe follows, a collider named first in the list stays at index 0.
    Load(R"({"objects": [
      {"name": "B", "components": [)" + b + R"(, {"type": "TriggerProbe"}]},
      {"name": "A", "position": [-5, 0, 0], "components": [)" + a + R"(, {"type": "TriggerProbe"}]}]})");
  }
  // The position is set directly, with no sweep in between; overlaps are found at the next Step.
  void MoveA(float x) { Object("A")->transform()->SetPosition({x, 0, 0}); }
};

const std::string kTrigger = R"({"type": "BoxCollider2D", "isTrigger": true})";
const std::string kSolid = R"({"type": "BoxCollider2D"})";
const std::string kKinematic = R"({"type": "Rigidbody2D", "bodyType": "kinematic"})";
// Without gravity a dynamic body stays where the test puts it, so only MoveA changes the overlap.
const std::string kDynamic = R"({"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0})";
const std::string kStatic = R"({"type": "Rigidbody2D", "bodyType": "static"})";

// Both sides of a pair report. The name says whose probe is told first.
const Lines kBFirst = {"B:enter2d:A", "A:enter2d:B"};
const Lines kAFirst = {"A:enter2d:B", "B:enter2d:A"};
const Lines kNone = {};

// Turns "B:enter2d:A" into "B:exit2d:A" and "B:enter:A" into "B:exit:A", keeping the order of the
// lines. Every line must contain ":enter", since replace throws when find comes back empty-handed;
// an empty list passes through unchanged.
Lines AsExits(Lines lines) {
  for (auto& l : lines) l.replace(l.find(":enter"), 6, ":exit");
  return lines;
}

// Each case runs the same path: A starts apart, jumps into B, stays for a step and jumps out. In
// the 2D rows a pair reports only if one side is a trigger and at least one has an enabled
// Rigidbody2D of some type; the 3D rows report without a body.
TEST_F(TriggerTest, PairTableReportsEnterAndExitInOrder) {
  struct Case {
    const char* what;
    std::string b, a;
    Lines enter;  // the exits mirror these
  };
  const Case cases[] = {
      {"trigger scenery, solid kinematic body", kTrigger, kSolid + "," + kKinematic, kBFirst},
      {"trigger scenery, solid dynamic body", kTrigger, kSolid + "," + kDynamic, kBFirst},
      {"trigger scenery, solid static body", kTrigger, kSolid + "," + kStatic, kBFirst},
      {"trigger on a static body, solid scenery moved by code", kTrigger + "," + kStatic, kSolid, kBFirst},
      {"trigger and solid, neither with a body", kTrigger, kSolid, kNone},
      {"two solids with bodies collide, no moments", kSolid + "," + kStatic, kSolid + "," + kKinematic, kNone},
      {"two triggers: the one made first goes first", kTrigger, kTrigger + "," + kKinematic, kBFirst},
      {"moving trigger over solid scenery: the trigger's side first", kSolid, kTrigger + "," + kKinematic, kAFirst},
      {"disabled trigger", R"({"type": "BoxCollider2D", "isTrigger": true, "enabled": false})",
       kSolid + "," + kKinematic, kNone},
      {"disabled collider on the body", kTrigger, R"({"type": "BoxCollider2D", "enabled": false},)" + kKinematic,
       kNone},
      {"disabled Rigidbody2D leaves scenery", kTrigger,
       kSolid + R"(, {"type": "Rigidbody2D", "bodyType": "kinematic", "enabled": false})", kNone},
      {"circle trigger and concave polygon body", R"({"type": "CircleCollider2D", "isTrigger": true})",
       R"({"type": "PolygonCollider2D", "points": [[-1, -1], [1, -1], [1, 1], [0, 0], [-1, 1]]},)" + kKinematic,
       kBFirst},
      {"3D trigger box and solid box", R"({"type": "BoxCollider", "isTrigger": true})", R"({"type": "BoxCollider"})",
       {"B:enter:A", "A:enter:B"}},
      {"3D trigger sphere and solid box", R"({"type": "SphereCollider", "isTrigger": true})",
       R"({"type": "BoxCollider"})", {"B:enter:A", "A:enter:B"}},
      {"3D solids", R"({"type": "BoxCollider"})", R"({"type": "SphereCollider"})", kNone},
      {"3D disabled trigger", R"({"type": "BoxCollider", "isTrigger": true, "enabled": false})",
       R"({"type": "BoxCollider"})", kNone},
      {"2D and 3D never meet", kTrigger, R"({"type": "BoxCollider"},)" + kKinematic, kNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // All cases share one world, so the previous pair is unloaded first. The step and the Take
    // after it discard whatever that produced, keeping it out of this case's lists.
    for (const auto& s : world.scenes()) world.UnloadSceneAsync(s->name());
    Step();
    Take();
    LoadPair(k.b, k.a);
    // A is still at x = -5 here, so this step shows that making the pair reports nothing by
    // itself.
    Step();
    EXPECT_EQ(Take(), kNone);
    // From -5 to 0.3 to 5, A is clearly apart, inside, and apart again on the other side, with no
    // position where the shapes merely touch.
    MoveA(0.3f);
    Step();
    EXPECT_EQ(Take(), k.enter);
    Step();
    EXPECT_EQ(Take(), kNone) << "staying inside reports nothing";
    MoveA(5);
    Step();
    // The exits come in the same order as the enters: the side told first on the way in is also
    // told first on the way out.
    EXPECT_EQ(Take(), AsExits(k.enter));
  }
}

TEST_F(TriggerTest, KinematicBodyMovingByVelocityEntersThenLeaves) {
  Load(R"({"objects": [
    {"name": "B", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "TriggerProbe"}]},
    {"name": "A", "position": [-3, 0, 2], "components": [{"type": "BoxCollider2D"},
      {"type": "Rigidbody2D", "bodyType": "kinematic", "velocity": [10, 0]}]}]})");
  std::vector<float> at;
  // Runs inside Step as each moment is reported, so it records where A was at that time rather
  // than where it ends up.
  Object("B")->GetComponent<physicstest::TriggerProbe>()->onMoment = [&](const char*, Component* other) {
    at.push_back(other->transform()->position().x);
  };
  Step(30);  // 0.2 units per step, from -3 to 3
  EXPECT_EQ(Take(), (Lines{"B:enter2d:A", "B:exit2d:A"}));
  // Checked with ASSERT because the lines below read both entries.
  ASSERT_EQ(at.size(), 2u);
  // The overlap is noticed at a step, up to 0.2 units after the edges meet or part, so the
  // tolerance is just over one step.
  EXPECT_NEAR(at[0], -1, 0.21f);  // the edges meet at x = -1
  EXPECT_NEAR(at[1], 1, 0.21f);
  // A was loaded at depth 2. The 2D body drives x and must leave z as it was.
  Vec3 p = Object("A")->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-3);
  EXPECT_EQ(p.z, 2) << "depth is kept";
}

TEST_F(TriggerTest, LeavingWithoutMovingReportsExitAtOnce) {
  struct Case {
    const char* what;
    bool volumes3d;
    std::function<void()> act;
    Lines moments;  // during the act and the frame after it
  };
  // Takes the first component, which is the collider because LoadPair puts the collider's text
  // first and the probe last.
  auto collider = [](GameObject* o) { return o->components()[0].get(); };
  // Who hears depends on what goes away. An object that is deactivated or destroyed hears nothing
  // itself, so only the other side reports. If just its collider or body goes, the object is still
  // there and both sides report, the trigger's first.
  const Case cases[] = {
      {"body deactivated: only the trigger hears", false, [this] { Object("A")->SetActive(false); },
       {"B:exit2d:A"}},
      {"body's collider disabled: both hear", false,
       [&, this] { collider(Object("A"))->SetEnabled(false); }, {"B:exit2d:A", "A:exit2d:B"}},
      {"body destroyed", false, [this] { Destroy(Object("A")); }, {"B:exit2d:A"}},
      {"body's collider destroyed", false, [&, this] { Destroy(collider(Object("A"))); },
       {"B:exit2d:A", "A:exit2d:B"}},
      {"trigger deactivated", false, [this] { Object("B")->SetActive(false); }, {"A:exit2d:B"}},
      {"Rigidbody2D disabled: the pair no longer qualifies", false,
       [this] { Object("A")->GetComponent<Rigidbody2D>()->SetEnabled(false); },
       {"B:exit2d:A", "A:exit2d:B"}},
      {"body type changed while inside: nothing new", false,
       [this] {
         auto* rb = Object("A")->GetComponent<Rigidbody2D>();
         // Gravity is turned off before the body becomes dynamic, or the step below could pull A
         // away from B. Any body type keeps the pair valid, so neither change may report an exit
         // or a second enter.
         rb->SetGravityScale(0);
         rb->SetBodyTypeName("dynamic");
         Step();
         rb->SetBodyTypeName("static");
       },
       {}},
      {"trigger turned solid", false,
       [&, this] { static_cast<Collider2D*>(collider(Object("B")))->SetTrigger(false); },
       {"B:exit2d:A", "A:exit2d:B"}},
      {"3D: deactivated", true, [this] { Object("A")->SetActive(false); }, {"B:exit:A"}},
      {"3D: collider disabled", true, [&, this] { collider(Object("A"))->SetEnabled(false); },
       {"B:exit:A", "A:exit:B"}},
      {"3D: destroyed", true, [this] { Destroy(Object("A")); }, {"B:exit:A"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const auto& s : world.scenes()) world.UnloadSceneAsync(s->name());
    Step();
    if (k.volumes3d) LoadPair(R"({"type": "BoxCollider", "isTrigger": true})", R"({"type": "SphereCollider"})");
    else LoadPair(kTrigger, kSolid + "," + kKinematic);
    // A is put on top of B and the enters are taken away, so the list compared below holds only
    // what the act and the step after it caused.
    MoveA(0);
    Step();
    Take();
    k.act();
    Step();
    EXPECT_EQ(Take(), k.moments);
    Step();
    EXPECT_EQ(Take(), kNone) << "nothing afterwards";
  }
}

// In a pile of overlapping bodies each collider's pairs end on their own: removing
// or moving one ends its pairs with every other and leaves the others' pairs alone.
TEST_F(TriggerTest, APileEndsOnlyThePairsOfWhatLeaves) {
  std::string pile = R"({"objects": [)";
  // The first object, P, gets no comma before it; the others do. All three sit at the origin with
  // radius 0.5, so every one overlaps the other two.
  for (const char* name : {"P", "Q", "R"})
    pile += std::string(name[0] == 'P' ? "" : ",") + R"({"name": ")" + name + R"(", "components": [
      {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}, {"type": "Rigidbody2D", "bodyType": "kinematic"},
      {"type": "TriggerProbe"}]})";
  Load(pile + "]}");
  Step();
  EXPECT_EQ(Take().size(), 6u) << "three pairs, each heard on both sides";
  // Q takes part in two of the three pairs. It hears nothing itself, P and R each lose it, and the
  // pair of P and R stays silent.
  Destroy(Object("Q"));
  Step();
  EXPECT_EQ(Take(), (Lines{"P:exit2d:Q", "R:exit2d:Q"}));
  Object("R")->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"P:exit2d:R", "R:exit2d:P"}));
  // The centres are now 0.2 apart, well under the 1.0 of the two radii together. With Q gone, only
  // the pair of P and R can begin again.
  Object("R")->transform()->SetPosition({0.2f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"P:enter2d:R", "R:enter2d:P"}));
}

TEST_F(TriggerTest, ReactivatedBodyEntersAgainAfterTheNextStep) {
  LoadPair(kTrigger, kSolid + "," + kKinematic);
  MoveA(0);
  Step();
  // No step runs between switching off and on. The exit is reported at once, to B alone, while the
  // new enter has to wait for the next Step; the first two lines expected below come from the step
  // before.
  Object("A")->SetActive(false);
  Object("A")->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"B:enter2d:A", "A:enter2d:B", "B:exit2d:A"}));
  Step();
  EXPECT_EQ(Take(), kBFirst);
}

TEST_F(TriggerTest, CallbackEndingAPendingPairSkipsItsMoments) {
  Load(R"({"objects": [
    {"name": "B", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "TriggerProbe"}]},
    {"name": "A1", "position": [-5, 0, 0], "components": [{"type": "BoxCollider2D"},
      {"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "TriggerProbe"}]},
    {"name": "A2", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D"},
      {"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "TriggerProbe"}]}]})");
  // Both bodies are still apart in this step, so the callback is installed before any pair has
  // begun.
  Step();
  // The trigger switches A2's collider off when A1 comes in, in the same step as A2.
  Object("B")->GetComponent<physicstest::TriggerProbe>()->onMoment = [&](const char* m, Component* other) {
    // Acts only on the enter of A1, whose pair is reported before A2's in the same step.
    if (std::string(m) == "enter2d" && other->gameObject()->name() == "A1")
      Object("A2")->GetComponent<Collider2D>()->SetEnabled(false);
  };
  Object("A1")->transform()->SetPosition({0.2f, 0, 0});
  Object("A2")->transform()->SetPosition({-0.2f, 0, 0});
  // A2 overlaps B as well, but its collider is off by the time its turn comes. It gets no enter,
  // and no exit either, as the enter was never reported.
  Step();
  EXPECT_EQ(Take(), (Lines{"B:enter2d:A1", "A1:enter2d:B"}));
  Step();
  EXPECT_EQ(Take(), kNone);
}

TEST_F(TriggerTest, EveryComponentOfTheObjectHearsEvenDisabledOnes) {
  Load(R"({"objects": [
    {"name": "B", "components": [{"type": "TriggerProbe"}, {"type": "BoxCollider2D", "isTrigger": true},
      {"type": "TriggerProbe", "enabled": false}]},
    {"name": "A", "components": [{"type": "CircleCollider2D"}, {"type": "Rigidbody2D", "bodyType": "kinematic"}]}]})");
  // Both objects are at the origin from the start, so the first step already reports. B's two
  // probes give the same line twice, one from the disabled probe; A carries no probe and adds
  // none.
  Step();
  EXPECT_EQ(Take(), (Lines{"B:enter2d:A", "B:enter2d:A"}));
}

TEST_F(TriggerTest, TraceWritesOneLinePerPairMoment) {
  LoadPair(kTrigger, kSolid + "," + kKinematic);
  Step();
  // Discards the lines logged before tracing starts, so that only the two moves below are looked
  // at.
  TakeLog();
  world.SetTracing(true);
  MoveA(0);
  Step();
  MoveA(5);
  Step();
  world.SetTracing(false);
  Lines trigger;
  for (const auto& l : TakeLog())
    if (l.find("trigger") != std::string::npos) trigger.push_back(l);
  // This is the frame of the last step, where the exit happened; the enter came one step, and so
  // one frame, earlier. Both probes hear each moment, but the trace has one line per pair, with
  // the trigger named first.
  int f = world.time().frameCount;
  EXPECT_EQ(trigger, (Lines{"frame " + std::to_string(f - 1) + " trigger-enter-2d Test/B:BoxCollider2D Test/A:BoxCollider2D",
                            "frame " + std::to_string(f) + " trigger-exit-2d Test/B:BoxCollider2D Test/A:BoxCollider2D"}));
}

}  // namespace
