// Pointer routing: collider moments for the primary pointer, UI first for every
// finger, and the Input facade's edges.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RegisterInput.h"
#include "platform/view/Button.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/RegisterView.h"
#include "platform/view/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;
using Lines = std::vector<std::string>;

// A box the fake picker finds: centred on its object, `size` wide and high.
class TestBox : public Component {
 public:
  // This is the full extent. The picker halves it, so the default box reaches 0.5 units to each
  // side of its object.
  Vec2 size{1, 1};
  static void Reflect(Reflector<TestBox>& r) {
    r.Base<Component>();
    r.Field("size", &TestBox::size);
  }
};

// Records pointer moments as "object:moment".
class PointerProbe : public Component {
 public:
  void OnPointerDown() override { Note("down"); }
  void OnPointerDrag() override { Note("drag"); }
  void OnPointerUp() override { Note("up"); }
  void OnPointerExit() override { Note("exit"); }
  // The object's name goes in front of the moment, so one shared list shows both who was told and
  // in what order.
  void Note(const char* m) { Moments().push_back(gameObject()->name() + ":" + m); }
  static void Reflect(Reflector<PointerProbe>& r) { r.Base<Component>(); }
};

// One world unit is 96 pixels; world (0, 0) is pixel (270, 480) on the 540 x 960 screen.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "A", "position": [-1, 0, 0], "components": [{"type": "TestBox"}, {"type": "PointerProbe"}]},
  {"name": "B", "position": [1, 0, 0], "components": [{"type": "TestBox"}, {"type": "PointerProbe"}]},
  {"name": "Under", "position": [0, 3, 0], "components": [{"type": "TestBox", "size": [4, 2]}, {"type": "PointerProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "OK", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 288], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Label", "components": [
      {"type": "RectTransform", "anchoredPosition": [-96, -200], "sizeDelta": [300, 100]},
      {"type": "Text", "text": "over nothing"}]},
    {"name": "Hold1", "components": [
      {"type": "RectTransform", "anchoredPosition": [-200, -400], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "PointerEvents"}]},
    {"name": "Hold2", "components": [
      {"type": "RectTransform", "anchoredPosition": [200, -400], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "PointerEvents"}]}]}]})";

class InputSystemTest : public testsupport::EngineTest {
 protected:
  InputSystemTest() {
    TypeRegistry::Get().Register<TestBox>();
    TypeRegistry::Get().Register<PointerProbe>();
    // The order matters: input is added before GetSystem looks it up, and the component types are
    // registered before Load reads a scene that names them.
    AddInput(world);
    AddView(world);
    input = world.GetSystem<InputSystem>();
    // The picker stands in for physics. It gets a point in world units and returns null when no
    // box is hit. If boxes overlapped, the last one in the list would win, but those in the scene
    // lie apart.
    input->SetColliderPicker([this](Vec2 p) -> Component* {
      Component* found = nullptr;
      for (TestBox* b : world.FindObjectsOfType<TestBox>()) {
        Vec3 c = b->transform()->position();
        // Points on the edge count as hits. For example, (-0.8, 0) is 0.2 from A's centre, within
        // its half width of 0.5, so it still picks A.
        if (std::abs(p.x - c.x) <= b->size.x / 2 && std::abs(p.y - c.y) <= b->size.y / 2) found = b;
      }
      return found;
    });
    Load(kScene);
    // One frame runs with no finger down, and its moments are cleared, so each test starts from a
    // settled scene and an empty record.
    Frames(1);
    Moments().clear();
  }
  // Pixel of a world point.
  static Vec2 Px(float x, float y) { return {270 + 96 * x, 480 + 96 * y}; }
  // Fingers are numbered from 1 here and stored from 0. The state is written before the frame that
  // reads it, so one call is one frame. It also persists: a finger left pressed stays pressed
  // through later Frames calls.
  void Finger(int f, bool pressed, Vec2 at) {
    input->next().fingers[f - 1] = {pressed, at};
    Frames(1);
  }
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
  InputSystem* input = nullptr;
};

TEST_F(InputSystemTest, PressDragReleaseOverAnotherColliderGoesToThePressedOne) {
  Finger(1, true, Px(-1, 0));
  EXPECT_EQ(Take(), (Lines{"A:down"}));
  Finger(1, true, Px(-0.8f, 0));  // still on A
  EXPECT_EQ(Take(), (Lines{"A:drag"}));
  Finger(1, true, Px(1, 0));  // over B: A is left
  EXPECT_EQ(Take(), (Lines{"A:drag", "A:exit"}));
  Finger(1, true, Px(-1, 0));  // back on A, then off again: a second exit
  // The return to A reports only a drag, as there is no enter moment. Leaving again gives a drag
  // followed by a new exit.
  Finger(1, true, Px(1, 0));
  EXPECT_EQ(Take(), (Lines{"A:drag", "A:drag", "A:exit"}));
  // The finger is over B, but the release still goes to A, the object that was pressed. B hears
  // nothing in the whole gesture.
  Finger(1, false, Px(1, 0));
  EXPECT_EQ(Take(), (Lines{"A:up"}));
  Frames(2);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(InputSystemTest, AnExitForEveryLeaveAndBeforeTheUp) {
  struct Step {
    bool pressed;
    Vec2 at;
  };
  struct Case {
    const char* what;
    std::vector<Step> after;  // the steps after the press on A
    // The frame of the release gives no drag, even if the finger moved in it: a press on A
    // released over B reads down, exit, up. An exit comes only from a finger that was on A the
    // frame before, so coming back in the release frame adds no second one.
    Lines moments;
  } cases[] = {
      {"released where it was pressed", {{false, Px(-1, 0)}}, {"A:down", "A:up"}},
      {"moved off and released in one frame", {{false, Px(1, 0)}}, {"A:down", "A:exit", "A:up"}},
      {"left, back, left again", {{true, Px(1, 0)}, {true, Px(-1, 0)}, {true, Px(1, 0)}, {false, Px(1, 0)}},
       {"A:down", "A:drag", "A:exit", "A:drag", "A:drag", "A:exit", "A:up"}},
      {"left, then released back on it", {{true, Px(1, 0)}, {false, Px(-1, 0)}},
       {"A:down", "A:drag", "A:exit", "A:up"}},
      {"left, then released off it again", {{true, Px(1, 0)}, {true, Px(-1, 0)}, {false, Px(0, -2)}},
       {"A:down", "A:drag", "A:exit", "A:drag", "A:exit", "A:up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with a fresh press on A. The last step of every case lifts the finger, so
    // no press carries over into the next.
    Finger(1, true, Px(-1, 0));
    for (const Step& s : c.after) Finger(1, s.pressed, s.at);
    EXPECT_EQ(Take(), c.moments);
  }
}

TEST_F(InputSystemTest, WhatAPressReaches) {
  struct Case {
    const char* what;
    Vec2 at;
    Lines moments;
    int clicks;
  } cases[] = {
      {"empty space: nothing", Px(0, -2), {}, 0},
      {"a button above a collider takes the click", Px(0, 3), {}, 1},
      {"a collider beside the button", Px(1.5f, 3), {"Under:down", "Under:up"}, 0},
      {"a text over a collider lets it be pressed", Px(-1, 0), {"A:down", "A:up"}, 0},
  };
  Button* ok = world.Find("Canvas/OK")->GetComponent<Button>();
  int clicks = 0;
  // The listener is added once and shared by all cases, so the counter lives outside the loop and
  // is reset for each.
  ok->onClick.AddListener([&] { ++clicks; });
  // The last case moves "Label" (a text) over A first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case is recognised by words in its description, so rewording that text would leave Label
    // where it was. At (-96, 0) from the canvas centre, Label lies over A's centre at world (-1,
    // 0).
    if (std::string(c.what).find("over a collider") != std::string::npos)
      world.Find("Canvas/Label")->transform()->SetLocalPosition({-96, 0, 0});
    clicks = 0;
    // Pressing and lifting at one point gives down and up without a drag. World (0, 3) lies inside
    // Under, but also at the centre of the OK button, which takes the press; (1.5, 3) is 144
    // pixels to the right, past the button's half width of 50 and still inside Under.
    Finger(1, true, c.at);
    Finger(1, false, c.at);
    EXPECT_EQ(Take(), c.moments);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(InputSystemTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  Button* ok = world.Find("Canvas/OK")->GetComponent<Button>();
  int clicks = 0;
  ok->onClick.AddListener([&] { ++clicks; });
  // World (0, 3) is pixel (270, 768), the centre of OK: 288 pixels above the middle of the screen.
  Finger(1, true, Px(0, 3));
  EXPECT_TRUE(ok->pressed());
  Finger(1, true, Px(0, 0));  // slid off the button: no collider moments either
  Finger(1, false, Px(0, 0));
  EXPECT_FALSE(ok->pressed());
  EXPECT_EQ(clicks, 0);
  // With the button no longer interactable, a full press and release on it must leave the count at
  // 0.
  ok->interactable = false;
  Finger(1, true, Px(0, 3));
  Finger(1, false, Px(0, 3));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Take(), Lines{});  // a dead button still hides the collider below
}

TEST_F(InputSystemTest, EveryFingerDrivesPointerEventsOnItsOwn) {
  Lines events;
  for (const char* name : {"Hold1", "Hold2"}) {
    auto* pe = world.Find(std::string("Canvas/") + name)->GetComponent<PointerEvents>();
    // Each listener keeps its own copy of `n`, because the string ends with the loop pass.
    // `events` outlives the calls and is captured by reference.
    std::string n = name;
    pe->pointerDownEvent.AddListener([&events, n] { events.push_back(n + ":down"); });
    pe->pointerUpEvent.AddListener([&events, n] { events.push_back(n + ":up"); });
    pe->pointerEnterEvent.AddListener([&events, n] { events.push_back(n + ":enter"); });
    pe->pointerExitEvent.AddListener([&events, n] { events.push_back(n + ":exit"); });
  }
  // These are the centres of the two Hold objects: offsets of (-200, -400) and (200, -400) from
  // the screen's middle at (270, 480).
  Vec2 hold1{70, 80}, hold2{470, 80};
  Finger(1, true, hold1);
  Finger(2, true, hold2);
  EXPECT_EQ(events, (Lines{"Hold1:enter", "Hold1:down", "Hold2:enter", "Hold2:down"}));
  EXPECT_EQ(world.Find("Canvas/Hold1")->GetComponent<PointerEvents>()->heldCount(), 1);
  events.clear();
  // Sliding while pressed moves only the hover: Hold2 gets an exit without an up, and Hold1 an
  // enter without a down.
  Finger(2, true, hold1);  // finger 2 slides onto Hold1: a second finger there
  EXPECT_EQ(events, (Lines{"Hold2:exit", "Hold1:enter"}));
  events.clear();
  // Hold1 gets its exit although finger 2 is still over it, since enter and exit are told for each
  // finger separately.
  Finger(1, false, hold1);
  EXPECT_EQ(events, (Lines{"Hold1:up", "Hold1:exit"}));
  events.clear();
  Finger(2, false, hold1);  // up goes where finger 2 pressed
  EXPECT_EQ(events, (Lines{"Hold2:up", "Hold1:exit"}));
  // A second finger never reaches colliders.
  Finger(2, true, Px(-1, 0));
  Finger(2, false, Px(-1, 0));
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(InputSystemTest, FacadeEdgesAndTouchCount) {
  struct Seen {
    bool down, held, up;
    int touches;
  };
  // Reads all the edges at once, so that the checks after a frame describe that same frame.
  auto seen = [] {
    return Seen{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::touchCount()};
  };
  Finger(1, true, {10, 20});
  Seen s = seen();
  EXPECT_TRUE(s.down && s.held && !s.up);
  EXPECT_EQ(s.touches, 1);
  EXPECT_EQ(Input::mousePosition(), (Vec3{10, 20, 0}));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // Finger 1 is not set again and stays pressed, so `held` remains true while `down` has passed.
  // With two resting touches the count reads 2, not 3.
  input->next().restingTouches = 2;
  Frames(1);
  s = seen();
  EXPECT_TRUE(!s.down && s.held && !s.up);
  EXPECT_EQ(s.touches, 2);
  // The acceleration is set before the call that runs the frame, so it is read in the same frame
  // as the release.
  input->next().acceleration = {0.5f, 0, -1};
  Finger(1, false, {10, 20});
  s = seen();
  EXPECT_TRUE(!s.down && !s.held && s.up);
  EXPECT_EQ(Input::acceleration(), (Vec3{0.5f, 0, -1}));
  // The up edge lasts for one frame only and is gone after this one.
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{10, 20, 0}));  // where it last touched
}

TEST_F(InputSystemTest, LiftingFingerCountsOnItsLastFrame) {
  Finger(1, true, {10, 20});
  Finger(2, true, {90, 20});
  EXPECT_EQ(Input::touchCount(), 2);
  Finger(2, false, {90, 20});
  EXPECT_EQ(Input::touchCount(), 2);  // finger 2 lifts this frame: still on the screen's list
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  // The last finger behaves the same way: it is counted in the frame that lifts it, and the count
  // drops to 0 one frame later.
  Finger(1, false, {10, 20});
  EXPECT_EQ(Input::touchCount(), 1);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, TraceLinesForPointerMoments) {
  world.SetTracing(true);
  TakeLog();
  // Each Finger call runs one frame, so at(n) below names the frame of the nth call. If `frame` is
  // 1, at(2, ...) begins with "frame 3".
  int frame = world.time().frameCount;
  Finger(1, true, Px(-1, 0));
  Finger(1, true, Px(1, 0));
  Finger(1, false, Px(1, 0));
  // Pixel (70, 80) is the centre of Hold1. The enter event is traced before the ui-down line,
  // while the down and up events follow their ui lines.
  Finger(2, true, {70, 80});
  Finger(2, false, {70, 80});
  auto at = [&](int n, const std::string& rest) { return "frame " + std::to_string(frame + n) + " " + rest; };
  const std::string hold = "Test/Canvas/Hold1:PointerEvents.";
  EXPECT_EQ(TakeLog(), (Lines{at(1, "pointer-down Test/A"), at(2, "pointer-drag Test/A"), at(2, "pointer-exit Test/A"),
                              at(3, "pointer-up Test/A"), at(4, "event " + hold + "pointerEnterEvent"),
                              at(4, "ui-down Test/Canvas/Hold1 finger 2"), at(4, "event " + hold + "pointerDownEvent"),
                              at(5, "ui-up Test/Canvas/Hold1 finger 2"), at(5, "event " + hold + "pointerUpEvent"),
                              at(5, "event " + hold + "pointerExitEvent")}));
}

TEST_F(InputSystemTest, DeactivatedPressedObjectGetsNoMomentsNorTraceLines) {
  world.SetTracing(true);
  Finger(1, true, Px(-1, 0));
  // A is switched off while still pressed. The move and the release after it would otherwise
  // report drag, exit and up.
  world.Find("A")->SetActive(false);
  Finger(1, true, Px(1, 0));
  Finger(1, false, Px(1, 0));
  Lines pointerLines;
  // Each kept line is cut to begin at "pointer-", so the frame numbers play no part in the
  // comparison.
  for (const std::string& line : TakeLog())
    if (line.find(" pointer-") != std::string::npos) pointerLines.push_back(line.substr(line.find("pointer-")));
  EXPECT_EQ(pointerLines, (Lines{"pointer-down Test/A"}));
  EXPECT_EQ(Take(), (Lines{"A:down"}));
}

TEST_F(InputSystemTest, DestroyedPressedObjectGetsNothingMore) {
  Finger(1, true, Px(-1, 0));
  Destroy(world.Find("A"));
  Frames(1);  // destruction waits for the end of this frame, which still drags
  // A is gone by now, so neither this move nor the release is reported. The single drag comes from
  // the frame before, in which finger 1 was still held.
  Finger(1, true, Px(-0.5f, 0));
  Finger(1, false, Px(-0.5f, 0));
  EXPECT_EQ(Take(), (Lines{"A:down", "A:drag"}));
}

}  // namespace
