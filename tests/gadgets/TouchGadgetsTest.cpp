// The touch gadgets: holds decided by time and by where the finger goes, the
// multi-part group, the pads, the hotspot query, the latch and the jumping button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gadgets/BoxUp.h"
#include "gadgets/GadgetTestSupport.h"
#include "gadgets/RandomButtonSummon.h"
#include "gadgets/Touch_MultiMain.h"
#include "gadgets/Touch_MultiParts.h"
#include "gadgets/Touchpad.h"
#include "platform/input/Input.h"
#include "gadgets/TouchpadColorChange.h"
#include "platform/store/Random.h"
#include "platform/view/Image.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/Text.h"

namespace {
using namespace Tarvessa_Mirelow;
using engine::Vec3;
using gadgettest::Lines;

class TouchGadgetsTest : public gadgettest::GadgetTest {
 protected:
  // Plays `ops` on a pad at (0, 0), one frame each: d press on the pad, h hold,
  // o slide off it, b slide back, u lift, 2 a second finger down off the pad.
  // Returns the events as "FRAME event", frames counted from the first op.
  Lines Play(const char* ops) {
    Events();
    int first = world.time().frameCount + 1;
    bool on = true;
    for (const char* op = ops; *op; ++op) {
      if (*op == 'd' || *op == 'h') Move(on ? 0 : 2, 0);
      if (*op == 'o') Move(2, 0), on = false;
      if (*op == 'b') Move(0, 0), on = true;
      if (*op == 'u') Up();
      if (*op == '2') Finger(2, true, -2, 2);
    }
    Lines out;
    for (const std::string& e : Events()) {
      size_t space = e.find(' ');
      out.push_back(std::to_string(std::stoi(e.substr(0, space)) - first) + " " +
                    e.substr(e.rfind('.') + 1));
    }
    return out;
  }
};

// Frames of 0.25 s with keepTime 1: four frames reach 1.0 exactly, the fifth
// passes it; the press frame itself counts 0.25.
struct HoldCase {
  const char* what;
  const char* ops;  // as Play takes them
  Lines events;
};

TEST_F(TouchGadgetsTest, HoldsDecideByTimeAndByWhereTheFingerGoes) {
  dt = 0.25f;
  const HoldCase keep[] = {
      {"held past keepTime", "dhhhhhu", {"0 touchEnterEvent", "4 finishEvent", "6 touchExitEvent"}},
      {"exactly keepTime is not enough", "dhhhu", {"0 touchEnterEvent", "4 touchExitEvent"}},
      {"leaving cancels and coming back does not resume", "dhobhhhhu",
       {"0 touchEnterEvent", "2 touchExitEvent", "8 touchExitEvent"}},
      {"two fingers start nothing, the lift still exits", "2dhhhhhu", {"7 touchExitEvent"}},
  };
  // Success only for a release strictly between keepTime and keepTime + 1.
  const HoldCase keepStop[] = {
      {"let go early", "dhhu", {"0 touchEnterEvent", "3 failEvent", "3 touchExitEvent"}},
      {"let go in the window", "dhhhhu", {"0 touchEnterEvent", "5 successEvent", "5 touchExitEvent"}},
      {"let go at exactly keepTime", "dhhhu", {"0 touchEnterEvent", "4 touchExitEvent"}},
      {"held too long fails every frame, the lift only exits", "dhhhhhhhhhu",
       {"0 touchEnterEvent", "8 failEvent", "9 failEvent", "10 touchExitEvent"}},
      // The slide-off decides; the lift that follows only exits again.
      {"slide off in the window", "dhhhhou",
       {"0 touchEnterEvent", "5 successEvent", "5 touchExitEvent", "6 touchExitEvent"}},
      {"slide off early", "dhou", {"0 touchEnterEvent", "2 failEvent", "2 touchExitEvent", "3 touchExitEvent"}},
      {"two fingers", "2dhhhhu", {"6 touchExitEvent"}},
  };
  auto run = [&](const char* type, const auto& cases) {
    for (const HoldCase& c : cases) {
      SCOPED_TRACE(std::string(type) + ": " + c.what);
      LoadObjects(std::string(R"({"name": "Pad", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": ")") + type + R"(", "keepTime": 1}]})");
      EXPECT_EQ(Play(c.ops), c.events);
      input->next().fingers[1].pressed = false;
      world.UnloadSceneAsync("Test");
      Frames(1);
    }
  };
  run("Touch_Keep", keep);
  run("Touch_Keep_Stop", keepStop);
}

// The release goes to the pad where the press began, wherever the finger lifts.
TEST_F(TouchGadgetsTest, ReleaseGoesToThePadWhereThePressBegan) {
  dt = 0.25f;
  LoadObjects(R"({"name": "A", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Touch_Keep_Stop", "keepTime": 1}]},
    {"name": "B", "position": [2, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Touch_Keep_Stop", "keepTime": 1}]})");
  Down(0, 0);
  Move(1, 0);
  Move(2, 0);  // over B now
  Up();
  EXPECT_EQ(Fired(), (Lines{"A:Touch_Keep_Stop.touchEnterEvent", "A:Touch_Keep_Stop.failEvent",
                            "A:Touch_Keep_Stop.touchExitEvent", "A:Touch_Keep_Stop.touchExitEvent"}));
}

TEST_F(TouchGadgetsTest, MultiCompletesWhenEveryPartIsHeld) {
  struct Case {
    const char* what;
    int parts;
    bool oneActive;
    const char* ops;  // A B C enter that part, a b c leave it
    int completes;
    int count;
  };
  const Case cases[] = {
      {"all three held", 3, true, "ABC", 1, 3},
      {"oneActive: a second full count does nothing", 3, true, "ABCbB", 1, 3},
      {"without oneActive the full count fires again", 3, false, "ABCbB", 2, 3},
      {"a leave before any enter stays at 0", 3, true, "a", 0, 0},
      {"one part entered twice counts twice", 2, true, "AA", 1, 2},
      {"past the full count nothing fires", 2, false, "ABA", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string objects = R"({"name": "Group", "components": [{"type": "Touch_MultiMain", "oneActive": )" +
                          std::string(c.oneActive ? "true" : "false") + R"(, "touch_MultiParts": [)";
    for (int i = 0; i < c.parts; ++i) objects += std::string(i ? ", " : "") + "\"" + char('A' + i) + "\"";
    objects += "]}]}";
    for (int i = 0; i < c.parts; ++i)
      objects += std::string(R"(, {"name": ")") + char('A' + i) + R"(", "components": [{"type": "Touch_MultiParts"}]})";
    LoadObjects(objects);
    for (const char* op = c.ops; *op; ++op) {
      bool enter = *op >= 'A' && *op <= 'Z';
      auto* part = Get<Touch_MultiParts>(std::string(1, char(enter ? *op : *op - 'a' + 'A')).c_str());
      if (enter) part->TouchEnter();
      else part->TouchExit();
    }
    int completes = 0;
    for (const std::string& e : Fired()) completes += e == "Group:Touch_MultiMain.completeEvent";
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(Get<Touch_MultiMain>("Group")->currentCount(), c.count);
    EXPECT_TRUE(engine::Input::multiTouchWasAsked());  // so the window tells a mouse player about a second finger
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
  // oneActive is settled before completeEvent runs: a callback that counts the
  // group down and up again does not complete it a second time.
  LoadObjects(R"({"name": "Group", "components": [{"type": "Touch_MultiMain", "touch_MultiParts": ["A"],
      "completeEvent": [{"target": "Group", "component": "Touch_MultiMain", "method": "CountDown"},
                        {"target": "Group", "component": "Touch_MultiMain", "method": "CountUp"}]}]},
    {"name": "A", "components": [{"type": "Touch_MultiParts"}]})");
  Get<Touch_MultiParts>("A")->TouchEnter();
  EXPECT_EQ(Fired(), (Lines{"Group:Touch_MultiMain.completeEvent", "A:Touch_MultiParts.touchEnterEvent"}));
  world.UnloadSceneAsync("Test");
  Frames(1);
  // An empty group never completes.
  LoadObjects(R"({"name": "Group", "components": [{"type": "Touch_MultiMain"}]})");
  Get<Touch_MultiMain>("Group")->CountUp();
  Get<Touch_MultiMain>("Group")->CountDown();
  Get<Touch_MultiMain>("Group")->CountUp();
  EXPECT_EQ(Fired(), Lines{});
}

TEST_F(TouchGadgetsTest, PadColoursFollowTheirCycle) {
  auto name = [](engine::Color c) -> std::string {
    if (c == engine::Color{1, 1, 1, 1}) return "white";
    if (c == engine::Color{0, 1, 0, 1}) return "green";
    if (c == engine::Color{0, 0, 1, 1}) return "blue";
    if (c == engine::Color{1, 0, 0, 1}) return "red";
    return "other";
  };
  struct Case {
    int maxCount;
    Lines colours;  // after each of five Active calls; the events carry the same names
  };
  const Case cases[] = {
      {1, {"green", "white", "green", "white", "green"}},
      {2, {"green", "blue", "white", "green", "blue"}},
      {3, {"green", "blue", "red", "white", "green"}},
      {0, {"green", "blue", "red", "white", "green"}},
      {-4, {"green", "blue", "red", "white", "green"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxCount);
    LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pad", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0.5, 0.5, 0.5, 1]},
        {"type": "TouchpadColorChange", "thisImage": "Canvas/Pad", "maxCount": )" +
                std::to_string(c.maxCount) + "}]}]}");
    auto* pad = Get<TouchpadColorChange>("Canvas/Pad");
    Lines colours, events;
    for (size_t i = 0; i < c.colours.size(); ++i) {
      pad->Active();
      colours.push_back(name(Get<engine::Image>("Canvas/Pad")->color));
    }
    for (const std::string& e : Fired()) events.push_back(e.substr(e.find('.') + 1, e.find("ColorEvent") - e.find('.') - 1));
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(events, c.colours);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(TouchGadgetsTest, TouchpadToggles) {
  LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pad", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0.5, 0.5, 0.5, 1]},
      {"type": "Touchpad", "thisImage": "Canvas/Pad"}]}]},
    {"name": "Loose", "components": [{"type": "Touchpad"}]})");
  auto* pad = Get<Touchpad>("Canvas/Pad");
  auto* image = Get<engine::Image>("Canvas/Pad");
  EXPECT_EQ(image->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));  // no colour of its own at start
  pad->Active();
  EXPECT_EQ(image->color, (engine::Color{0, 1, 0, 1}));
  pad->Active();
  EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Fired(), (Lines{"Canvas/Pad:Touchpad.activeEvent", "Canvas/Pad:Touchpad.deactiveEvent"}));
  // Without its image a pad reports once and stays as it is.
  Get<Touchpad>("Loose")->Active();
  Get<Touchpad>("Loose")->Active();
  EXPECT_FALSE(Get<Touchpad>("Loose")->isOn());
  EXPECT_EQ(Messages(), (Lines{"error Test/Loose:Touchpad.thisImage: not set"}));
}

TEST_F(TouchGadgetsTest, RaycastFiresTheTouchPointsUnderPressAndRelease) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, float>> ops;  // d down / m move / u up at world x (y 0); 2 a second finger
    Lines events;
  };
  const Case cases[] = {
      {"press on one, release over another", {{'d', -1}, {'m', 0}, {'m', 1}, {'u', 1}},
       {"P1:TouchPoint.touchEvent", "P2:TouchPoint.touchFinishEvent"}},
      {"release over empty space", {{'d', -1}, {'m', 0}, {'u', 0}}, {"P1:TouchPoint.touchEvent"}},
      {"a tap", {{'d', 1}, {'u', 1}}, {"P2:TouchPoint.touchEvent", "P2:TouchPoint.touchFinishEvent"}},
      {"with a second finger down nothing fires", {{'2', 0}, {'d', -1}, {'u', -1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadObjects(R"({"name": "Input", "components": [{"type": "CameraRaycast"}]},
      {"name": "P1", "position": [-1, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "SpriteRenderer", "shape": "rect", "size": [1, 1], "color": [1, 0.5, 0, 1]},
        {"type": "TouchPoint", "thisSprite": "P1"}]},
      {"name": "P2", "position": [1, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "TouchPoint"}]})");
    EXPECT_EQ(Get<engine::SpriteRenderer>("P1")->color, (engine::Color{1, 0.5f, 0, 0}));
    for (auto [op, x] : c.ops) {
      if (op == 'd' || op == 'm') Move(x, 0);
      if (op == 'u') Up();
      if (op == '2') Finger(2, true, 2, 3);
    }
    EXPECT_EQ(Fired(), c.events);
    input->next().fingers[1].pressed = false;
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(TouchGadgetsTest, BoxUpSettlesOnce) {
  struct Case {
    const char* ops;  // s Success, f Fail, a Active
    Lines events;
  };
  const Case cases[] = {
      {"sfa", {"failEvent"}},      {"a", {"failEvent"}},        {"fsa", {"successEvent"}},
      {"saasa", {"successEvent"}}, {"asa", {"failEvent"}},      {"sss", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ops);
    // A success that calls Active again (a repeating clear signal) fires once.
    LoadObjects(R"({"name": "Exit", "components": [{"type": "BoxUp", "successEvent": [
      {"target": "Exit", "component": "BoxUp", "method": "Active"}]}]})");
    auto* box = Get<BoxUp>("Exit");
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 's') box->Success();
      if (*op == 'f') box->Fail();
      if (*op == 'a') box->Active();
    }
    Lines events;
    for (const std::string& e : Fired()) events.push_back(e.substr(e.find('.') + 1));
    EXPECT_EQ(events, c.events);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(TouchGadgetsTest, RandomButtonJumpsInItsGridAndCountsDown) {
  const char* objects = R"({"name": "Button", "position": [5, 5, 5]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "10"}]}]},
    {"name": "Summon", "components": [{"type": "RandomButtonSummon", "countText": "Canvas/Count",
      "buttonTransform": "Button"}]})";
  LoadObjects(objects);
  auto* summon = Get<RandomButtonSummon>("Summon");
  Lines texts;
  for (int i = 0; i < 11; ++i) {
    summon->CountDown();
    texts.push_back(Get<engine::Text>("Canvas/Count")->text);
  }
  EXPECT_EQ(texts, (Lines{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "-1"}));

  auto places = [&] {
    std::vector<Vec3> out;
    for (int i = 0; i < 200; ++i) {
      summon->ButtonTransformChange();
      out.push_back(At("Button")->localPosition());
    }
    return out;
  };
  engine::Random::Seed(7);
  std::vector<Vec3> first = places();
  std::set<std::pair<int, int>> seen;
  for (Vec3 p : first) {
    EXPECT_TRUE(p.x >= -2 && p.x <= 1 && p.y >= -1 && p.y <= 1 && p.z == 10) << p.x << " " << p.y << " " << p.z;
    seen.insert({int(p.x), int(p.y)});
  }
  EXPECT_EQ(seen.size(), 12u);  // every place of the 4 x 3 grid comes up
  engine::Random::Seed(7);
  EXPECT_EQ(places(), first);  // the same seed, the same jumps
}

}  // namespace
