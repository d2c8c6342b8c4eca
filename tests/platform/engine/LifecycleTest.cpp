// Lifecycle moments: which ones run, in which frame step, in which order.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;

// Records every moment as "object:moment".
class Probe : public Component {
 public:
  // Stands in for the object's name in the recorded moments when it is not empty.
  std::string tag;
  bool deactivateSelfOnStart = false;
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    // Runs inside Start, so the object is already inactive when the same frame would come to its
    // Update.
    if (deactivateSelfOnStart) gameObject()->SetActive(false);
  }
  void Update() override { Note("update"); }
  void FixedUpdate() override { Note("fixed"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // The name is read at the moment itself, also in OnDestroy, so this relies on the object still
  // being reachable while its components are being destroyed.
  void Note(const char* m) { Moments().push_back((tag.empty() ? gameObject()->name() : tag) + ":" + m); }
  static void Reflect(Reflector<Probe>& r) {
    r.Field("tag", &Probe::tag);
    r.Field("deactivateSelfOnStart", &Probe::deactivateSelfOnStart);
  }
};

class LifecycleTest : public testsupport::EngineTest {
 protected:
  LifecycleTest() {
    TypeRegistry::Get().Register<Probe>();
    world.time().fixedDeltaTime = 100;  // fixed steps only where a test asks
  }
  // Empties the shared record as it returns it, so an expectation sees only the moments since the
  // last call. A call whose result is dropped serves to skip the setup moments.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(Moments());
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, MomentsAcrossFramesInOrder) {
  Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}]},
    {"name": "B", "active": false, "components": [{"type": "Probe"}]},
    {"name": "C", "components": [{"type": "Probe", "enabled": false}]}]})");
  // Creation: awake then enable per component, inactive objects untouched;
  // a disabled component still wakes.
  EXPECT_EQ(Take(), (Lines{"A:awake", "A:enable", "C:awake"}));
  // Set only after loading, so the two steps below add up from zero: 1/60 s is about 0.0167 and
  // stays under 0.02, while two steps make about 0.0333, enough for one fixed step and not for a
  // second.
  world.time().fixedDeltaTime = 0.02f;
  // First frame: start, fixed steps (1/60 s frames: none until 0.02 s), update.
  world.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"A:start", "A:update"}));
  world.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"A:fixed", "A:update"}));

  // The cases build on each other: each starts with the objects as the one before left them, so
  // A's update shows up in later rows because the second row switched it on again. Reordering or
  // removing a row changes what the later ones must expect.
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines now;         // moments during the call
    Lines nextFrame;   // moments of the following frame
  };
  Scene* s = world.FindScene("Test");
  GameObject* a = s->Find("A");
  GameObject* b = s->Find("B");
  GameObject* c = s->Find("C");
  world.time().fixedDeltaTime = 100;  // no fixed steps from here on
  Case cases[] = {
      {"deactivating disables at once", [&] { a->SetActive(false); }, {"A:disable"}, {}},
      {"reactivating enables, no second awake or start", [&] { a->SetActive(true); }, {"A:enable"}, {"A:update"}},
      {"an inactive-at-load object wakes on activation, starts next frame",
       [&] { b->SetActive(true); }, {"B:awake", "B:enable"}, {"B:start", "A:update", "B:update"}},
      {"enabling a component starts it next frame", [&] { c->components()[0]->SetEnabled(true); },
       {"C:enable"}, {"C:start", "A:update", "B:update", "C:update"}},
      {"destroy waits for the end of the frame (B runs its last frame)", [&] { Destroy(b); }, {},
       {"A:update", "B:update", "C:update", "B:disable", "B:destroy"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.act();
    // Taken before the step, to part what the call does at once from what waits for the frame.
    // Destroy, for one, records nothing here.
    EXPECT_EQ(Take(), k.now);
    world.Step(1.0f / 100);
    EXPECT_EQ(Take(), k.nextFrame);
  }
}

TEST_F(LifecycleTest, DestroyGivesAllDisablesBeforeAnyDestroy) {
  Load(R"({"objects": [{"name": "P", "components": [{"type": "Probe"}],
    "children": [{"name": "K", "components": [{"type": "Probe"}]}]}]})");
  world.Step(0.01f);
  // Drops the awake, enable, start and first update moments of both objects.
  Take();
  // Held as Ref and not as plain pointers, because they are asked again after the objects are
  // gone, when a plain pointer would dangle.
  Ref<GameObject> parent = world.FindScene("Test")->Find("P");
  Ref<GameObject> child = world.FindScene("Test")->Find("P/K");
  // Only the parent is named; the child must go with it.
  Destroy(parent.Get());
  EXPECT_TRUE(parent);  // still there until the frame ends
  world.Step(0.01f);
  // Both objects still get their last update. Then all disables come before the first destroy, the
  // parent ahead of its child in both rounds, so an OnDisable can still reach the other object.
  EXPECT_EQ(Take(), (Lines{"P:update", "K:update", "P:disable", "K:disable", "P:destroy", "K:destroy"}));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(parent.Get(), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNext) {
  Scene* s = world.CreateScene("Code");
  GameObject* o = s->CreateObject("X");
  world.Step(0.01f);
  o->AddComponent<Probe>();
  // Awake and enable happen inside AddComponent itself; start and the first update wait for the
  // next step.
  EXPECT_EQ(Take(), (Lines{"X:awake", "X:enable"}));
  world.Step(0.01f);
  EXPECT_EQ(Take(), (Lines{"X:start", "X:update"}));
}

TEST_F(LifecycleTest, DeactivatedDuringStartGetsNoUpdate) {
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "deactivateSelfOnStart": true}]}]})");
  Take();
  world.Step(0.01f);
  // No update follows the disable, although the object was active when the frame began.
  EXPECT_EQ(Take(), (Lines{"A:start", "A:disable"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestructionEvenWhenTheSlotIsReused) {
  Scene* s = world.CreateScene("Code");
  Ref<GameObject> first = s->CreateObject("first");
  // A copy of the raw handle, kept to look up the table directly once the object has been
  // destroyed.
  Handle old = first.handle();
  Destroy(first.Get());
  // The slot is given back when the frame ends, so the second object must be created after this
  // step to land in it.
  world.Step(0.01f);
  GameObject* second = s->CreateObject("second");
  EXPECT_EQ(second->GetHandle().index, old.index);  // the slot came back
  EXPECT_FALSE(first);
  // The index is in use again, by the second object, and still the old handle finds nothing: a
  // lookup must tell the two apart by more than the index.
  EXPECT_EQ(ObjectTable::Get().Find(old), nullptr);
  Ref<Component> none;
  EXPECT_EQ(none.Get(), nullptr);
}

}  // namespace
