// Event lists: file order, re-entrancy, dead targets, code listeners, passed values
// and the trace lines they print.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;
using Lines = std::vector<std::string>;

// A relay: Fire invokes `next`; Again re-invokes `next` until `depth` runs out.
class Relay : public Component {
 public:
  SceneEvent next;
  ValueEvent<float> changed;
  int depth = 0;
  void Fire() {
    Moments().push_back(gameObject()->name() + ":Fire");
    next.Invoke();
  }
  void Again() {
    Moments().push_back(gameObject()->name() + ":Again" + std::to_string(depth));
    // The decrement comes before the nested Invoke, so each re-entry sees a smaller depth and the
    // recursion ends. With depth 2 the calls log Again2, Again1 and Again0, and the last one
    // invokes nothing.
    if (depth-- > 0) next.Invoke();
  }
  void Kill() {
    Moments().push_back(gameObject()->name() + ":Kill");
    Destroy(gameObject());
  }
  // std::to_string prints a float with six decimals, so 0.75 is logged as "0.750000"; the expected
  // lines depend on that form.
  void Take(float v) { Moments().push_back(gameObject()->name() + ":Take " + std::to_string(v)); }
  void Say(std::string s) { Moments().push_back(gameObject()->name() + ":Say " + s); }
  // The scene texts below name fields and methods by these strings, and the trace lines print them
  // too, so renaming one here means changing both.
  static void Reflect(Reflector<Relay>& r) {
    r.Field("next", &Relay::next);
    r.Field("changed", &Relay::changed);
    r.Field("depth", &Relay::depth);
    r.Method("Fire", &Relay::Fire);
    r.Method("Again", &Relay::Again);
    r.Method("Kill", &Relay::Kill);
    r.Method("Take", &Relay::Take);
    r.Method("Say", &Relay::Say);
  }
};

class SceneEventTest : public testsupport::EngineTest {
 protected:
  // Registration has to come before a test calls Load, because the scenes name "Relay" as a
  // component type.
  SceneEventTest() { TypeRegistry::Get().Register<Relay>(); }
  // The result of Find is used unchecked, so the name must belong to an object in the loaded
  // scene. With two Relays on one object this gives the first.
  Relay* R(const char* name) { return world.Find(name)->GetComponent<Relay>(); }
  // Swapping with an empty list clears the shared record, so each expectation sees only the
  // moments since the previous Take.
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
};

TEST_F(SceneEventTest, BindingsRunInFileOrderAndMayReenterTheSameEvent) {
  Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Relay", "depth": 2, "next": [
      {"target": "B", "component": "Relay", "method": "Say", "arg": "one"},
      {"target": "A", "component": "Relay", "method": "Again"},
      {"target": "B", "component": "Relay", "method": "Say", "arg": "two"}]}]},
    {"name": "B", "components": [{"type": "Relay"}]}]})");
  // Depth 2 nests three runs of the list. Each logs "one" on the way in; Again0 stops the nesting,
  // so the innermost run reaches "two" first and the two outer runs then finish with theirs.
  R("A")->next.Invoke();
  // Each nested Invoke runs the whole list before the outer one goes on.
  EXPECT_EQ(Take(), (Lines{"B:Say one", "A:Again2", "B:Say one", "A:Again1", "B:Say one", "A:Again0",
                           "B:Say two", "B:Say two", "B:Say two"}));
}

TEST_F(SceneEventTest, DeadTargetsAreSkippedEvenWhenKilledMidInvoke) {
  Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Relay", "next": [
      {"target": "B", "component": "Relay", "method": "Kill"},
      {"target": "B", "component": "Relay", "method": "Say", "arg": "after"},
      {"target": "C", "component": "Relay", "method": "Say", "arg": "still"}]}]},
    {"name": "B", "components": [{"type": "Relay"}]},
    {"name": "C", "components": [{"type": "Relay"}]}]})");
  Relay* a = R("A");
  a->next.Invoke();
  // Destruction waits for the end of the frame: B still answers in this one.
  EXPECT_EQ(Take(), (Lines{"B:Kill", "B:Say after", "C:Say still"}));
  // The frame's end carries out the destruction. After it both bindings to B are passed over,
  // while the one to C behind them still runs.
  Frames(1);
  a->next.Invoke();
  EXPECT_EQ(Take(), (Lines{"C:Say still"}));
}

TEST_F(SceneEventTest, ListenersRunAfterBindingsAndChangesWaitForTheNextInvoke) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Relay", "next": [
      {"target": "A", "component": "Relay", "method": "Say", "arg": "bound"}]}]}]})");
  Relay* a = R("A");
  int second = -1;
  // `second` stays -1 until the inner AddListener has returned, so "late" is added on the first
  // run only. The check relies on listener ids not being negative.
  int first = a->next.AddListener([&] {
    Moments().push_back("listener");
    if (second < 0) second = a->next.AddListener([] { Moments().push_back("late"); });
  });
  a->next.Invoke();
  EXPECT_EQ(Take(), (Lines{"A:Say bound", "listener"}));
  a->next.Invoke();
  EXPECT_EQ(Take(), (Lines{"A:Say bound", "listener", "late"}));
  // Removing the outer listener by its id leaves "late" in place, although the outer one had added
  // it.
  a->next.RemoveListener(first);
  a->next.Invoke();
  EXPECT_EQ(Take(), (Lines{"A:Say bound", "late"}));
}

TEST_F(SceneEventTest, ValueEventPassesItsValueUnlessTheBindingFixesOne) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Relay", "changed": [
      {"target": "A", "component": "Relay", "method": "Take"},
      {"target": "A", "component": "Relay", "method": "Take", "arg": 0.25},
      {"target": "A", "component": "Relay", "method": "Fire"}]}]}]})");
  Relay* a = R("A");
  // A start value that is never sent shows whether the listener ran at all.
  float heard = -1;
  a->changed.AddListener([&](float v) { heard = v; });
  // The binding without an argument receives 0.75 and the one with its own keeps 0.25. Fire takes
  // no parameter, so the value is dropped there; its own `next` is empty and adds no moments.
  a->changed.Invoke(0.75f);
  EXPECT_EQ(Take(), (Lines{"A:Take 0.750000", "A:Take 0.250000", "A:Fire"}));
  EXPECT_FLOAT_EQ(heard, 0.75f);
}

TEST_F(SceneEventTest, TracePrintsEachEventAndEachCall) {
  Load(R"({"objects": [
    {"name": "Door", "components": [{"type": "Relay", "next": [
      {"target": "Door/Light", "component": "Relay", "method": "Fire"}]}],
     "children": [{"name": "Light", "components": [{"type": "Relay", "next": [
      {"target": "Door/Light", "component": "GameObject", "method": "SetActive", "arg": false}]}]}]}]})",
       "Stage3");
  // Two frames pass before tracing starts and none after, so all the expected lines carry frame 2.
  // TakeLog then discards what was logged up to here.
  Frames(2);
  TakeLog();
  world.SetTracing(true);
  // One Invoke runs the whole chain: Door's event calls Fire on Light, whose event switches Light
  // off. A call line is written before the call takes effect, which is why "disable" comes last.
  R("Door")->next.Invoke();
  EXPECT_EQ(TakeLog(), (Lines{"frame 2 event Stage3/Door:Relay.next", "frame 2 call Stage3/Door/Light:Relay.Fire",
                              "frame 2 event Stage3/Door/Light:Relay.next",
                              "frame 2 call Stage3/Door/Light:GameObject.SetActive",
                              "frame 2 disable Stage3/Door/Light:Relay"}));
}

// Two of one type on an object are told apart in every line, the destroy lines too:
// the first is already going when the second's destroy is written.
TEST_F(SceneEventTest, TraceTellsTwoOfOneTypeApartUpToTheirDestroy) {
  Load(R"({"objects": [
    {"name": "Pair", "components": [
      {"type": "Relay", "next": [{"target": "Pair", "component": "Relay", "index": 1, "method": "Fire"}]},
      {"type": "Relay"}]}]})",
       "Stage3");
  Frames(2);
  TakeLog();
  world.SetTracing(true);
  // The binding's "index": 1 picks the second Relay, traced as Relay#1. Its `next` has no
  // bindings, yet invoking it still writes an event line.
  R("Pair")->next.Invoke();
  // Destruction waits for the end of the next frame, so the destroy lines say frame 3 while the
  // event and call lines say frame 2.
  Destroy(world.Find("Pair"));
  Frames(1);
  // Only event, call and destroy lines are kept, so other kinds, such as "disable", cannot upset
  // the comparison.
  Lines lines;
  for (const std::string& l : TakeLog())
    if (l.find(" event ") != std::string::npos || l.find(" call ") != std::string::npos ||
        l.find(" destroy ") != std::string::npos)
      lines.push_back(l);
  EXPECT_EQ(lines, (Lines{"frame 2 event Stage3/Pair:Relay.next", "frame 2 call Stage3/Pair:Relay#1.Fire",
                          "frame 2 event Stage3/Pair:Relay#1.next", "frame 3 destroy Stage3/Pair:Relay",
                          "frame 3 destroy Stage3/Pair:Relay#1"}));
}

}  // namespace
