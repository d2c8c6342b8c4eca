// The headless input script: what the parser refuses, and how the player turns
// lines into frames of input.
#include <gtest/gtest.h>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RegisterInput.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "platform/view/Button.h"
#include "platform/view/RegisterView.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Lines = std::vector<std::string>;

TEST(InputScriptParse, ReadsEveryCommand) {
  std::vector<std::string> problems;
  InputScript s = ParseInputScript(
      "# warm up\n"
      "at 0 down 1 2\n"
      "at 0.5 move px 10 20   # pixels\n"
      "at 0.5 up\n"
      "\n"
      "at 1 touches 2\n"
      "at 1 tilt 0.1 -0.2 1\n"
      "at 1 finger 3 down px 5 6\n"
      "at 2 click \"Canvas/Start Button\"\n"
      "at 3 drag Box 4 5 0.25\n",
      "s.input", &problems);
  EXPECT_EQ(problems, Lines{});
  ASSERT_EQ(s.lines.size(), 8u);
  using K = ScriptLine::Kind;
  EXPECT_EQ(s.lines[0].kind, K::Down);
  EXPECT_EQ(s.lines[0].line, 2);
  // Without "px" a point is in world units, so the parser has to keep the flag for the player to
  // convert later.
  EXPECT_FALSE(s.lines[0].point.pixels);
  EXPECT_TRUE(s.lines[1].point.pixels);
  EXPECT_EQ(s.lines[1].point.value, (Vec2{10, 20}));
  EXPECT_EQ(s.lines[3].touches, 2);
  EXPECT_EQ(s.lines[4].tilt, (Vec3{0.1f, -0.2f, 1}));
  EXPECT_EQ(s.lines[5].finger, 3);
  // The quotes only hold the path together across its space and are not part of the result.
  EXPECT_EQ(s.lines[6].path, "Canvas/Start Button");
  EXPECT_EQ(s.lines[7].kind, K::Drag);
  EXPECT_EQ(s.lines[7].point.value, (Vec2{4, 5}));
  EXPECT_EQ(s.lines[7].seconds, 0.25);
}

TEST(InputScriptParse, BadLinesAreNamedByFileAndLine) {
  // Each line breaks one rule, and the whole message is compared. The large numbers are valid
  // doubles but exceed the largest float, about 3.4e38, so they are refused instead of becoming
  // infinite.
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"down 1 2", "expected \"at TIME COMMAND ...\""},
      {"at 1", "expected \"at TIME COMMAND ...\""},
      {"at soon down 1 2", "bad time \"soon\": expected seconds, 0 or more"},
      {"at -1 up", "bad time \"-1\": expected seconds, 0 or more"},
      {"at nan up", "bad time \"nan\": expected seconds, 0 or more"},
      {"at 1 jump", "unknown command \"jump\" (expected down, move, up, touches, tilt, finger, click, drag, swipe or hold)"},
      {"at 1 down 1", "\"down\" wants X Y or px X Y (numbers)"},
      {"at 1 move px 1 two", "\"move\" wants X Y or px X Y (numbers)"},
      {"at 1 up now", "\"up\" takes nothing more"},
      {"at 1 touches 1.5", "\"touches\" wants a whole number from 0 to 10"},
      {"at 1 touches 11", "\"touches\" wants a whole number from 0 to 10"},
      {"at 1 tilt 1 2", "\"tilt\" wants three numbers AX AY AZ"},
      {"at 1 finger 0 down 1 2", "\"finger\" wants a finger number from 1 to 10, then down X Y, move X Y or up"},
      {"at 1 finger 2 press 1 2", "\"finger\" wants a finger number from 1 to 10, then down X Y, move X Y or up"},
      {"at 1 finger 2 up 1 2", "\"finger 2 up\" takes nothing more"},
      {"at 1 click", "\"click\" wants one object path (in double quotes if it holds spaces)"},
      {"at 1 click A B", "\"click\" wants one object path (in double quotes if it holds spaces)"},
      {"at 1 click \"A B", "a double quote is not closed"},
      {"at 1 drag Box 1 2", "\"drag\" wants PATH X Y SECONDS or PATH px X Y SECONDS"},
      {"at 1 drag Box 1 2 0", "drag time must be more than 0 seconds"},
      {"at 1 swipe Box 1 2", "\"swipe\" wants PATH DX DY SPEED or PATH px DX DY SPEED"},
      {"at 1 swipe Box 1 2 0", "swipe speed must be more than 0"},
      {"at 1 hold", "\"hold\" wants one object path (in double quotes if it holds spaces)"},
      {"at 1 finger 3 hold A B", "\"hold\" wants one object path (in double quotes if it holds spaces)"},
      {"at 1 tilt 1 2 3 over 0", "tilt ramp time must be more than 0 seconds"},
      {"at 1 tilt 1 2 3 during 2", "\"tilt\" wants three numbers AX AY AZ"},
      {"at 1 down 1e39 0", "number 1e39 is too large (a coordinate or tilt must fit a float)"},
      {"at 1 finger 2 move px 0 -4e38", "number -4e38 is too large (a coordinate or tilt must fit a float)"},
      {"at 1 tilt 0 0 1e39", "number 1e39 is too large (a coordinate or tilt must fit a float)"},
      {"at 1 drag Box 1e39 2 1", "number 1e39 is too large (a coordinate or tilt must fit a float)"},
      {"at 1 swipe Box 0 1e39 1", "number 1e39 is too large (a coordinate or tilt must fit a float)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> problems;
    InputScript s = ParseInputScript(std::string("at 0 up\n") + c.line + "\n", "bad.input", &problems);
    EXPECT_EQ(problems, Lines{std::string("bad.input:2: ") + c.message});
    // Only the good line is left: a bad one is dropped without spoiling the rest.
    EXPECT_EQ(s.lines.size(), 1u);
  }
  std::vector<std::string> problems;
  // Parsing goes on after a problem, so both are reported. "at oops" has too few words to be a
  // command, so it gets the general message and not the one for a bad time.
  ParseInputScript("at 2 up\nat 1 up\nat oops\n", "t.input", &problems);
  EXPECT_EQ(problems, (Lines{"t.input:2: time 1 comes before the time of an earlier line",
                             "t.input:3: expected \"at TIME COMMAND ...\""}));
  problems.clear();
  // With no text there is no line to name, so this message carries the path alone.
  LoadInputScript("/nonexistent/x.input", &problems);
  EXPECT_EQ(problems, Lines{"/nonexistent/x.input: cannot read the input script"});
}

class InputScriptPlayerTest : public testsupport::EngineTest {
 protected:
  InputScriptPlayerTest() {
    // AddInput has to come before the GetSystem call below, which uses its result without a check.
    AddPhysics(world);
    AddInput(world);
    AddView(world);
    world.GetSystem<InputSystem>()->SetPressPoint(ColliderPressPoint);
    // World (0, 0) is pixel (270, 480); 96 pixels per unit. Shifted's collider is
    // centred one unit left of its origin (offset -0.5, scaled 2), at world (0, -1).
    Load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Box", "position": [1, 1, 0], "components": [{"type": "BoxCollider2D", "size": [0.4, 0.4]}]},
      {"name": "Shifted", "position": [1, -1, 0], "scale": [2, 1, 1], "components": [
        {"type": "BoxCollider2D", "offset": [-0.5, 0], "size": [0.4, 0.4]}]},
      {"name": "Turned", "position": [-2, 0, 0], "rotation": [0, 0, 90], "components": [
        {"type": "CircleCollider2D", "offset": [1, 0], "radius": 0.25}]},
      {"name": "Plain", "position": [2, 2, 0]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "OK", "components": [{"type": "RectTransform", "anchoredPosition": [100, -200]},
          {"type": "Image"}, {"type": "Button"}]}]}]})");
  }
  void Play(const std::string& text) {
    std::vector<std::string> problems;
    // "p.input" is the name that errors during play are reported under.
    player = std::make_unique<InputScriptPlayer>(ParseInputScript(text, "p.input", &problems), world);
    // ASSERT leaves only this function, so after a bad script the test body would carry on without
    // a feeder set here.
    ASSERT_EQ(problems, Lines{});
    // The lambda looks up `player` through the fixture on each call, so a second Play in the same
    // test feeds from the new script.
    world.GetSystem<InputSystem>()->SetFeeder([this](InputState& s, double now) { player->Feed(s, now); });
  }
  // One frame of 0.1 s; what finger 1 did in it.
  std::string Frame() {
    world.Step(0.1f);
    InputSystem* in = world.GetSystem<InputSystem>();
    // The array counts from 0 while wentDown, wentUp and held take finger numbers from 1, so index
    // 0 is finger 1.
    Vec2 p = in->current().fingers[0].position;
    // The press and the lift are tested before `held`, so a frame in which two of them hold is
    // named by the change.
    std::string what = in->wentDown(1) ? "down" : in->wentUp(1) ? "up" : in->held(1) ? "held" : "-";
    // Rounding to whole pixels keeps small float errors of the conversion out of the compared
    // text.
    return what + " " + std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y)));
  }
  // This hides the base fixture's Frames, which takes a step time. Here each frame is 0.1 s, so
  // frame n is at n tenths of a second.
  Lines Frames(int n) {
    Lines out;
    for (int i = 0; i < n; ++i) out.push_back(Frame());
    return out;
  }
  std::unique_ptr<InputScriptPlayer> player;
};

TEST_F(InputScriptPlayerTest, LinesBecomeFramesOfInput) {
  // With 96 pixels per unit, Box at (1, 1) is pixel (366, 576) and the drag's end (2, 1) is (462,
  // 576). Its 0.2 s give a press in frame 6, the halfway point 414 in frame 7, the end in frame 8
  // and the lift in frame 9. The move in frame 3 shifts the position with no finger down.
  Play("at 0.1 down 0 0\n"
       "at 0.1 up\n"           // same frame as the press: waits one frame
       "at 0.3 move px 10 20\n"
       "at 0.4 click OK\n"     // the button's centre, released on the next frame
       "at 0.6 drag Box 2 1 0.2\n");
  EXPECT_EQ(Frames(9), (Lines{"down 270,480", "up 270,480", "- 10,20", "down 370,280", "up 370,280",
                              "down 366,576", "held 414,576", "held 462,576", "up 462,576"}));
  // The lift in frame 9 was the last thing to play, so the script counts as finished only with the
  // drag fully done.
  EXPECT_TRUE(player->finished());
}

TEST_F(InputScriptPlayerTest, SwipesHoldsAndTiltRamps) {
  // A swipe of 1 unit right at 5 units a second: 0.2 s of moving, then the lift.
  Play("at 0.1 swipe Box 1 0 5\n"
       "at 0.7 swipe Box px 0 -48 480\n"  // 0.1 s of moving
       "at 1.1 hold OK\n"
       "at 1.1 finger 2 hold Box\n"
       "at 1.3 finger 2 up\n"
       "at 1.3 up\n");
  // The second swipe covers 48 pixels at 480 a second, which is one frame: pressed at 576 in frame
  // 7, at 528 in frame 8, lifted in frame 9.
  EXPECT_EQ(Frames(10), (Lines{"down 366,576", "held 414,576", "held 462,576", "up 462,576", "- 462,576", "- 462,576",
                               "down 366,576", "held 366,528", "up 366,528", "- 366,528"}));
  InputSystem* in = world.GetSystem<InputSystem>();
  // Frame 11, at 1.1 s, where both holds begin. Finger 2 presses Box at the same time as finger 1
  // presses the button.
  Frame();
  EXPECT_TRUE(in->wentDown(1) && in->wentDown(2));
  EXPECT_EQ(in->current().fingers[1].position, (Vec2{366, 576}));
  EXPECT_EQ(in->touchCount(), 2);
  // Frames 12 and 13; the lifts at 1.3 s fall in the second, so a hold lasts until its own "up"
  // line.
  Frames(2);
  EXPECT_TRUE(in->wentUp(1) && in->wentUp(2));

  // Frame n plays the lines up to 0.1 n s; this script starts at frame 20.
  Play("at 2.0 tilt 0 0 -1\nat 2.1 tilt 1 0 0 over 0.4\nat 2.3 tilt 0 1 0\n");
  // Frames 14 to 21, ending at 2.1 s, just as the ramp begins.
  Frames(8);
  EXPECT_EQ(in->current().acceleration, (Vec3{0, 0, -1}));  // the ramp's first frame is where it starts
  Frame();
  // One frame is 0.1 of the ramp's 0.4 s, a quarter of the way from (0, 0, -1) to (1, 0, 0): x is
  // 0.25 and z is -0.75.
  EXPECT_NEAR(in->current().acceleration.x, 0.25f, 1e-4);
  EXPECT_NEAR(in->current().acceleration.z, -0.75f, 1e-4);
  Frame();  // a later tilt line ends the ramp
  EXPECT_EQ(in->current().acceleration, (Vec3{0, 1, 0}));
  // The ramp would have run until 2.5 s, so one more frame shows that it does not come back over
  // the newer tilt.
  Frame();
  EXPECT_EQ(in->current().acceleration, (Vec3{0, 1, 0}));
}

TEST_F(InputScriptPlayerTest, AClickReachesTheButtonAndBadTargetsAreReported) {
  int clicks = 0;
  // The listener refers to the local count, which stays alive through the frames played below.
  world.Find("Canvas/OK")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Play("at 0.1 click Test/Canvas/OK\nat 0.3 click Nowhere\nat 0.3 touches 3\nat 0.3 tilt 0 0 -1\n"
       "at 0.4 click Plain\n");
  Frames(5);
  // The press and its lift one frame later make one click, not two.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.GetSystem<InputSystem>()->touchCount(), 3);
  EXPECT_EQ(world.GetSystem<InputSystem>()->current().acceleration, (Vec3{0, 0, -1}));
  // Each error names the script and the line of the click. "Nowhere" is not found at all, while
  // "Plain" exists but offers nothing to press.
  EXPECT_EQ(TakeLog(), (Lines{"error p.input:2: no active object \"Nowhere\"",
                              "error p.input:5: nothing to press on \"Plain\": it has no enabled 2D collider and is no UI element"}));
}

// The offset scales and turns with the object: Turned's circle sits one unit
// above its origin.
TEST_F(InputScriptPlayerTest, AClickPressesTheMiddleOfTheCollider) {
  Play("at 0.1 click Shifted\nat 0.3 click Turned\n");
  // Shifted's middle (0, -1) is pixel (270, 480 - 96), or (270, 384). Turned's offset (1, 0),
  // rotated by 90 degrees, becomes (0, 1), so its middle is (-2, 1), or pixel (270 - 192, 480 +
  // 96) = (78, 576).
  EXPECT_EQ(Frames(3), (Lines{"down 270,384", "up 270,384", "down 78,576"}));
}

}  // namespace
