// The tilt gadgets read one accelerometer axis every frame; the scratch surface
// stamps once per physics step where it may.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/FieldCheck.h"
#include "gadgets/CheckGadgetScene.h"
#include "gadgets/GadgetTestSupport.h"
#include "gadgets/TextureScratch.h"

namespace {
using namespace Tarvessa_Mirelow;
using engine::Vec3;
using gadgettest::Lines;

// Tilt is measured in quarter-second frames, so a gadget moving one unit a second covers exactly
// 0.25 a frame. The constructor sets `dt` because LoadObjects already runs a frame with it.
class TiltTest : public gadgettest::GadgetTest {
 protected:
  TiltTest() { dt = 0.25f; }
};

// The bounds are checked against the position the last frame left, so the gauge can stand outside
// for one frame. From 1.8 at full tilt it goes to 2.05, is set back to 1.99, then moves again to
// 2.24. A gauge at exactly 2 is neither inside nor past the bound: it is not moved and not
// corrected, even when tilted back towards the middle.
TEST_F(TiltTest, GaugeGlidesInsideItsBounds) {
  struct Case {
    const char* what;
    float x;        // local x at the start
    float reading;  // steady x reading
    int frames;
    float want;
  };
  const Case cases[] = {
      {"half tilt: 0.5 units a second", 0, 0.5f, 8, 1},
      {"a shake is clamped to 1 unit a second", 0, 3, 4, 1},
      {"to the left", 0.5f, -1, 4, -0.5f},
      {"past the right bound it is set back on the next frame", 1.8f, 1, 2, 1.99f},
      {"the correction frame does not move", 1.8f, 1, 3, 1.99f + 0.25f},
      {"placed past the left bound", -2.5f, -1, 1, -1.99f},
      {"placed exactly on a bound never moves", 2, -1, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reading is set before the load because LoadObjects runs the first counted frame, which
    // must already see it.
    Tilt({c.reading, 0, -1});
    LoadObjects(R"({"name": "Slider", "position": [)" + std::to_string(c.x) +
                R"(, 3, 0], "components": [{"type": "Gyro_Gauge"}]})");
    Frames(c.frames - 1, dt);  // LoadObjects ran the first
    EXPECT_NEAR(At("Slider")->localPosition().x, c.want, 1e-5);
    EXPECT_EQ(At("Slider")->localPosition().y, 3);
    // The unload is asynchronous: the extra frame lets it run before the next case loads a scene
    // under the same name.
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

// The step is the reading, clamped to 1, times speed times frame time: 0.8 * 2 * 0.25 = 0.4, and
// 1.5 counts as 1, giving 0.5. A reading of exactly 0.5 either way still lies in the dead zone.
// "Right" ignores negative readings, "Left" positive ones, and "None" both.
TEST_F(TiltTest, RotationXMovesOutsideItsDeadZoneOnly) {
  struct Case {
    const char* direction;
    float reading;
    float step;  // world x moved per frame of 0.25 s, speed 2
  };
  const Case cases[] = {
      {"Right", -0.8f, 0},    {"Right", 0.8f, 0.4f},   {"Right", 0.5f, 0},     {"Right", 1.5f, 0.5f},
      {"Left", -0.8f, -0.4f}, {"Left", 0.8f, 0},       {"All", -0.8f, -0.4f},  {"All", 0.8f, 0.4f},
      {"All", -0.5f, 0},      {"None", 0.9f, 0},       {"None", -0.9f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " " + std::to_string(c.reading));
    Tilt({c.reading, 0, 0});
    LoadObjects(R"({"name": "Car", "components": [{"type": "Gyro_RotationX", "speed": 2, "direction": ")" +
                std::string(c.direction) + R"("}]})");
    Frames(3, dt);
    // Four steps, not three: the frame inside LoadObjects moves the car too.
    EXPECT_NEAR(At("Car")->position().x, 4 * c.step, 1e-5);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
  // It moves along its own turned x axis: a quarter turn makes that world y.
  Tilt({1, 0, 0});
  // No speed is given here, and the single frame of the load moves the car 0.25, so the default
  // speed works out as 1.
  LoadObjects(R"({"name": "Car", "rotation": [0, 0, 90], "components": [{"type": "Gyro_RotationX",
    "direction": "All"}]})");
  EXPECT_NEAR(At("Car")->position().x, 0, 1e-5);
  EXPECT_NEAR(At("Car")->position().y, 0.25f, 1e-5);
}

// Gyro_RotationY answers to the z reading and Gyro_RotationZ to the y reading. The comparison is
// strict and signed: a reading equal to the range, or strongly negative, fires finishEvent. With a
// range of 1 activeEvent cannot fire, since the reading is clamped to 1 first.
TEST_F(TiltTest, SwitchesFireOneOfTheirEventsEveryFrame) {
  struct Case {
    const char* type;
    Vec3 reading;
    float range;
    const char* fired;  // on each of three frames
  };
  const Case cases[] = {
      {"Gyro_RotationY", {0, 0, 0.75f}, 0.7f, "activeEvent"},
      {"Gyro_RotationY", {0, 0, -1}, 0.7f, "finishEvent"},
      {"Gyro_RotationY", {0, 0, 0.7f}, 0.7f, "finishEvent"},
      {"Gyro_RotationY", {0, 0.9f, 0}, 0.7f, "finishEvent"},  // another axis
      {"Gyro_RotationY", {0, 0, 5}, 1, "finishEvent"},         // clamped to 1, never above
      {"Gyro_RotationZ", {0, 0.75f, 0}, 0.7f, "activeEvent"},
      {"Gyro_RotationZ", {0, -1, 0}, 0.7f, "finishEvent"},
      {"Gyro_RotationZ", {0, 0, 0.9f}, 0.7f, "finishEvent"},
      {"Gyro_RotationZ", {0, 0, 0}, 0.7f, "finishEvent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.reading.y) + " " + std::to_string(c.reading.z));
    Tilt(c.reading);
    LoadObjects(R"({"name": "Switch", "components": [{"type": ")" + std::string(c.type) +
                R"(", "range": )" + std::to_string(c.range) + "}]}");
    Frames(2, dt);
    std::string one = std::string("Switch:") + c.type + "." + c.fired;
    // One event from the load's frame and two from the frames after it; an event fired only on a
    // change would give a single line.
    EXPECT_EQ(Fired(), (Lines{one, one, one}));
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

// A surface over most of the screen, a masked frame on its right edge and a plain
// board beside it, all at the same depth. One physics step a frame.
class ScratchTest : public gadgettest::GadgetTest {
 protected:
  ScratchTest() { dt = 0.02f; }
  // `extra` is pasted in right after the childTransform value, so it must be empty or start with a
  // comma, as in `, "maxStamps": 3`. Glass spans -2 to 2 on both axes, Frame covers x from 1.75 to
  // 2.25, and Board's top edge meets the bottom of Glass at y -2.
  void LoadSurface(const std::string& extra = "") {
    LoadObjects(R"({"name": "Glass", "components": [{"type": "BoxCollider2D", "size": [4, 4]},
        {"type": "TextureScratch", "maskPrefab": "ScratchWipe", "childTransform": "Glass/Wipes")" + extra + R"(},
        {"type": "ScratchEffectObject"}], "children": [{"name": "Wipes"}]},
      {"name": "Frame", "position": [2, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 4]},
        {"type": "SpriteRenderer", "size": [0.5, 4], "sortingOrder": 5},
        {"type": "ScratchEffectObject"}, {"type": "ScratchEffectMaskObject"}]},
      {"name": "Board", "position": [0, -3, 0], "components": [{"type": "BoxCollider2D", "size": [4, 2]}]})");
  }
  int Stamps() { return Get<TextureScratch>("Glass")->stampCount(); }
};

TEST_F(ScratchTest, StampsOncePerStepWhereTheSurfaceMayBeScratched) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> path;  // pressed at the first point, then moved, a frame each
    int stamps;
  };
  const Case cases[] = {
      // The press is delivered after its frame's step, and so is the release:
      // stamps start on the frame after the press and end on the release frame.
      {"held still", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 5},
      {"a press off the surface never stamps", {{0, -3}, {0, -1}, {0, 0}, {0.5f, 0}}, 0},
      {"onto the masked frame and back", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}, {0, 0}}, 4},
      {"onto the plain board and back", {{0, 0}, {0, -2.5f}, {0, -2.5f}, {0, 1}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSurface();
    // The first Move is the press, since Move and Down send the same pressed finger.
    for (auto [x, y] : c.path) Move(x, y);
    Up();
    // Frames after the release would raise the count if stamping went on without a finger.
    Hold(3);
    EXPECT_EQ(Stamps(), c.stamps);
    EXPECT_EQ(Messages(), Lines{});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

// The stamps are one layer under childTransform: the first a copy of the
// template, the rest copies of its sprite inside it, each at the point under the
// finger, and moving with the layer's parent.
TEST_F(ScratchTest, EveryStampIsUnderChildTransformAtThePointUnderTheFinger) {
  LoadSurface();
  Move(-1, 1);
  // The point is repeated because the press frame makes no stamp: this frame makes stamp 0, the
  // next move stamp 1 and the release stamp 2.
  Move(-1, 1);
  Move(0.5f, -0.5f);
  Up();
  ASSERT_EQ(Stamps(), 3);
  engine::Transform* wipes = At("Glass/Wipes");
  ASSERT_EQ(wipes->childCount(), 1) << "one layer, not one object per stamp";
  EXPECT_EQ(wipes->GetChild(0)->gameObject()->name(), "Wipe");
  auto* scratch = Get<TextureScratch>("Glass");
  // Depth 10 in front of the camera at z -10: the z = 0 plane.
  EXPECT_EQ(scratch->StampPoint(0), (Vec3{-1, 1, 0}));
  EXPECT_EQ(scratch->StampPoint(1), (Vec3{0.5f, -0.5f, 0}));
  wipes->SetPosition({1, 0, 0});
  // Stamp points are in world space, so shifting the parent by 1 turns x 0.5 into 1.5.
  EXPECT_EQ(scratch->StampPoint(1), (Vec3{1.5f, -0.5f, 0}));
}

TEST_F(ScratchTest, CapStopsStampsAndSaysSoOnce) {
  LoadSurface(R"(, "maxStamps": 3)");
  Move(0, 0);
  // Without the cap these ten frames and the release would make 11 stamps; the refused ones must
  // add only one message between them.
  Hold(10);
  Up();
  EXPECT_EQ(Stamps(), 3);
  EXPECT_EQ(Get<TextureScratch>("Glass")->stampCount(), 3);
  EXPECT_EQ(Messages(), (Lines{"error Test/Glass:TextureScratch.maxStamps: 3 stamps made, no more on this surface"}));
}

TEST_F(ScratchTest, WithoutTemplateOneErrorAndNoStamps) {
  LoadObjects(R"({"name": "Glass", "components": [{"type": "BoxCollider2D", "size": [4, 4]},
      {"type": "TextureScratch"}, {"type": "ScratchEffectObject"}]})");
  Move(0, 0);
  Hold(5);
  Up();
  // The camera and Glass alone: the failed stamps leave no object behind.
  EXPECT_EQ(world.FindScene("Test")->objectCount(), 2u);
  EXPECT_EQ(Messages(), (Lines{"error Test/Glass:TextureScratch.maskPrefab: not set"}));
}

TEST(GadgetLint, NamesEveryMissingReference) {
  const char* scene = R"({"objects": [
    {"name": "Glass", "components": [{"type": "TextureScratch"}, {"type": "Drag_LineCut", "thisCollider": "Glass"},
      {"type": "BoxCollider2D"}]},
    {"name": "Pads", "components": [{"type": "Touchpad"}, {"type": "TouchpadColorChange"},
      {"type": "RandomButtonSummon", "buttonTransform": "Glass"}]},
    {"name": "Giraffe", "components": [{"type": "LengthenObject", "targetEyes": "Glass"}]}]})";
  // These tests have no world fixture, so the component types must be registered before ParseScene
  // can know them.
  app::RegisterAll(engine::TypeRegistry::Get());
  std::vector<std::string> problems;
  auto data = engine::ParseScene(scene, "Stage9", "Stage9.json", false, {}, &problems);
  // An unset reference is no parse problem; only CheckFieldNeeds reports it. The assert also ends
  // the test before `data` is dereferenced.
  ASSERT_EQ(problems, Lines{});
  Lines out;
  engine::CheckFieldNeeds(*data, out);
  // Only needed fields left out are listed, in object and component order. The childTransform
  // missing from Glass is not among them, nor are the references that are set, such as
  // thisCollider.
  EXPECT_EQ(out, (Lines{"Stage9.json: /objects/0/components/0/maskPrefab: not set",
                        "Stage9.json: /objects/1/components/0/thisImage: not set",
                        "Stage9.json: /objects/1/components/1/thisImage: not set",
                        "Stage9.json: /objects/1/components/2/countText: not set",
                        "Stage9.json: /objects/2/components/0/targetRectTransform: not set",
                        "Stage9.json: /objects/2/components/0/switchTransform: not set"}));
}

// A throw with no body at all is an error, one with a kinematic body only a warning. Thrown lists
// its body before the mover and Carried has no `lerp`, so neither gives a line: component order
// does not matter, and a plain drag needs no body.
TEST(GadgetLint, ThrowsNeedADynamicBody) {
  const char* scene = R"({"objects": [
    {"name": "Bare", "components": [{"type": "Drag_ObjectMove", "lerp": true}]},
    {"name": "Still", "components": [{"type": "Drag_ObjectMove", "lerp": true},
      {"type": "Rigidbody2D", "bodyType": "kinematic"}]},
    {"name": "Thrown", "components": [{"type": "Rigidbody2D"}, {"type": "Drag_ObjectMove", "lerp": true}]},
    {"name": "Carried", "components": [{"type": "Drag_ObjectMove"}]}]})";
  app::RegisterAll(engine::TypeRegistry::Get());
  std::vector<std::string> problems;
  auto data = engine::ParseScene(scene, "Stage9", "Stage9.json", false, {}, &problems);
  ASSERT_EQ(problems, Lines{});
  Lines out, warnings;
  CheckGadgetScene(*data, out);
  WarnGadgetScene(*data, warnings);
  EXPECT_EQ(out, (Lines{"Stage9.json: /objects/0/components/0/lerp: the throw needs a Rigidbody2D on this object"}));
  EXPECT_EQ(warnings, (Lines{"Stage9.json: /objects/1/components/0/lerp: the throw moves only a dynamic Rigidbody2D, "
                             "and /objects/1/components/1 is not one"}));
}

}  // namespace
