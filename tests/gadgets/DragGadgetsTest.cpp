// The drag gadgets played with the primary pointer: what follows the finger,
// what each release decides, the throw's forces and the holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gadgets/Drag_Direction.h"
#include "gadgets/Drag_ObjectMove.h"
#include "gadgets/GadgetTestSupport.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"

namespace {
using namespace Tarvessa_Mirelow;
using engine::Vec2;
using engine::Vec3;
using gadgettest::Lines;

class DragGadgetsTest : public gadgettest::GadgetTest {
 protected:
  Vec3 Pos(const char* path) { return At(path)->position(); }
  // Press at `from`, move through `path` one point a frame, release.
  void Swipe(Vec2 from, const std::vector<Vec2>& path) {
    Down(from.x, from.y);
    for (Vec2 p : path) Move(p.x, p.y);
    Up();
  }
};

TEST_F(DragGadgetsTest, DirectionDecidesOnReleaseAndSnapsBack) {
  struct Case {
    const char* what;
    std::vector<std::vector<Vec2>> swipes;  // each from the pad's centre; empty: a tap
    Lines events;
  };
  const Case cases[] = {
      {"right beats a smaller up", {{{1, 0.5f}}}, {"Pad:Drag_Direction.rightDragEvent"}},
      {"a tie goes to the vertical", {{{1, 1}}}, {"Pad:Drag_Direction.upDragEvent"}},
      {"left", {{{-0.5f, 0.25f}, {-1, 0.5f}}}, {"Pad:Drag_Direction.leftDragEvent"}},
      {"down", {{{0.25f, -1}}}, {"Pad:Drag_Direction.downDragEvent"}},
      {"a tap before any swipe decides nothing", {{}}, {}},
      // The last direction is not reported again for a release that did not move.
      {"a tap after a swipe up decides nothing", {{{0, 1}}, {}, {}}, {"Pad:Drag_Direction.upDragEvent"}},
      {"a way back to the start is no swipe", {{{1, 0}, {0, 0}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadObjects(R"({"name": "Pad", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Drag_Direction"}]})");
    for (const auto& swipe : c.swipes) {
      Swipe({0, 0}, swipe);
      EXPECT_EQ(Pos("Pad"), (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(Fired(), c.events);
    // A tap is the player's, not the scene's fault: no error line.
    EXPECT_EQ(Messages(), Lines{});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(DragGadgetsTest, DirectionAfterDragFinishDecidesFromWhereItStopped) {
  LoadObjects(R"({"name": "Pad", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "Drag_Direction"}]})");
  Down(0, 0);
  Move(1, 0);
  Get<Drag_Direction>("Pad")->DragFinish();
  Move(1.5f, 2);  // straight up from the stop: the pad stays
  EXPECT_EQ(Pos("Pad"), (Vec3{1, 0, 0}));
  Up();
  EXPECT_EQ(Fired(), (Lines{"Pad:Drag_Direction.rightDragEvent"}));
  EXPECT_EQ(Pos("Pad"), (Vec3{0, 0, 0}));
}

// The throw, played at one physics step a frame: the velocity after the step
// that follows the release is each force * step / mass.
TEST_F(DragGadgetsTest, ThrowChangesVelocityByForceTimesStepOverMass) {
  dt = 0.02f;
  for (float mass : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(mass);
    LoadObjects(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Rigidbody2D", "gravityScale": 0, "mass": )" + std::to_string(mass) + R"(},
      {"type": "Drag_ObjectMove", "lerp": true}]})");
    auto* body = Get<engine::Rigidbody2D>("Box");
    Down(0, 0);
    Move(1, 2);
    Hold(6);  // past the 0.1 s sample
    Up();
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));  // the force waits for the next step
    Hold(1);
    Vec2 want{-1000 * 1 * 0.02f / mass, 1000 * 2 * 0.02f / mass};
    EXPECT_NEAR(body->velocity().x, want.x, 1e-3);
    EXPECT_NEAR(body->velocity().y, want.y, 1e-3);
    Hold(1);  // the force lasted one step: the next leaves the velocity as it is
    EXPECT_NEAR(body->velocity().x, want.x, 1e-3);
    EXPECT_NEAR(body->velocity().y, want.y, 1e-3);
    // A tap shorter than the sample throws with the same displacement again
    // (pressed where the box is after the step that comes first in that frame).
    Vec3 p = Pos("Box");
    Down(p.x + want.x * dt, p.y + want.y * dt);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    Up();
    Hold(1);
    EXPECT_NEAR(body->velocity().x, want.x, 1e-3);
    EXPECT_NEAR(body->velocity().y, want.y, 1e-3);
    EXPECT_EQ(Fired(), (Lines{"Box:Drag_ObjectMove.touchEnterEvent", "Box:Drag_ObjectMove.touchExitEvent",
                              "Box:Drag_ObjectMove.touchEnterEvent", "Box:Drag_ObjectMove.touchExitEvent"}));
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(DragGadgetsTest, MoveWithoutThrowFollowsAndGoesBack) {
  LoadObjects(R"({"name": "Box", "position": [1, 1, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "Drag_ObjectMove"}]})");
  Down(1.25f, 1.25f);  // off centre: the grip point stays under the finger
  Move(2.25f, 0.25f);
  EXPECT_EQ(Pos("Box"), (Vec3{2, 0, 0}));
  Get<Drag_ObjectMove>("Box")->DragFinish();
  Move(0, 0);
  EXPECT_EQ(Pos("Box"), (Vec3{2, 0, 0}));
  Up();
  Get<Drag_ObjectMove>("Box")->PositionInitialize();
  EXPECT_EQ(Pos("Box"), (Vec3{1, 1, 0}));
  EXPECT_EQ(Fired(), (Lines{"Box:Drag_ObjectMove.touchEnterEvent", "Box:Drag_ObjectMove.touchExitEvent"}));
  EXPECT_EQ(Messages(), Lines{});
}

TEST_F(DragGadgetsTest, ThrowWithoutBodyIsOneErrorLine) {
  LoadObjects(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
    {"type": "Drag_ObjectMove", "lerp": true}]})");
  Swipe({0, 0}, {{1, 0}});
  Swipe({1, 0}, {});
  EXPECT_EQ(Messages(),
            (Lines{"error Test/Box:Drag_ObjectMove.rig: lerp needs a Rigidbody2D on this object"}));
}

TEST_F(DragGadgetsTest, LengthenStretchesWithThePullAndCompletesOnce) {
  const char* figure = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Neck", "components": [{"type": "RectTransform", "sizeDelta": [60, 100]}]}]},
    {"name": "Eyes", "position": [0, 1, 0]},
    {"name": "Meter", "scale": [1, 0.5, 1]},
    {"name": "Handle", "position": [0, START, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "LengthenObject", "targetEyes": "Eyes", "targetRectTransform": "Canvas/Neck",
       "switchTransform": "Meter"}]})";
  auto load = [&](const char* start) {
    std::string objects = figure;
    objects.replace(objects.find("START"), 5, start);
    LoadObjects(objects);
  };
  auto height = [&] { return Get<engine::RectTransform>("Canvas/Neck")->rect().height; };
  auto meter = [&] { return At("Meter")->localScale().y; };

  load("-1");
  Down(0, -1);
  Move(0, 0.5f);  // 1.5 up
  EXPECT_FLOAT_EQ(height(), 550);
  EXPECT_NEAR(At("Eyes")->localPosition().y, 1 + 4.2, 1e-5);
  EXPECT_NEAR(meter(), 0.65, 1e-6);
  Up();
  EXPECT_FLOAT_EQ(height(), 100);
  EXPECT_EQ(Pos("Handle"), (Vec3{0, -1, 0}));
  EXPECT_EQ(At("Eyes")->localPosition(), (Vec3{0, 1, 0}));
  EXPECT_EQ(meter(), 0);  // not where it started
  EXPECT_EQ(Fired(), Lines{});

  Down(0, -1);
  Move(0, 1.5f);  // 2.5 up
  Up();
  EXPECT_EQ(Fired(), (Lines{"Handle:LengthenObject.completeEvent"}));
  EXPECT_FLOAT_EQ(height(), 850);
  EXPECT_NEAR(meter(), 0.75, 1e-6);
  Vec3 left = Pos("Handle");
  Down(left.x, left.y);
  Move(left.x, left.y + 1);
  Up();
  EXPECT_FLOAT_EQ(height(), 850);
  EXPECT_EQ(Fired(), Lines{});
  world.UnloadSceneAsync("Test");
  Frames(1);

  // Before any press the pull is measured from world y 0.
  load("2.5");
  EXPECT_EQ(Fired(), (Lines{"Handle:LengthenObject.completeEvent"}));
}

TEST_F(DragGadgetsTest, HoldsPinOnlyTheChosenAxes) {
  struct Case {
    const char* hold;  // the hold component
    Vec2 to;           // where the pointer drags the box from (0, 0)
    Vec3 at;           // where the box is then
  };
  const Case cases[] = {
      {R"({"type": "HoldPosition", "y_Hold": true})", {1, 1}, {1, 0, 0}},
      {R"({"type": "HoldPosition", "x_Hold": true})", {1, 1}, {0, 1, 0}},
      {R"({"type": "HoldPosition", "x_Hold": true, "y_Hold": true})", {1, 1}, {0, 0, 0}},
      {R"({"type": "HoldPosition"})", {1, 1}, {1, 1, 0}},
      {R"({"type": "HoldPositionY", "y_DownFreeze": true})", {0, 1}, {0, 0, 0}},
      {R"({"type": "HoldPositionY", "y_DownFreeze": true})", {0, -1}, {0, -1, 0}},
      {R"({"type": "HoldPositionY", "y_UpFreeze": true})", {0, 1}, {0, 1, 0}},
      {R"({"type": "HoldPositionY", "y_UpFreeze": true})", {0, -1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hold) + " to " + std::to_string(c.to.x) + " " + std::to_string(c.to.y));
    LoadObjects(std::string(R"({"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Drag_ObjectMove"}, )") + c.hold + "]}");
    Down(0, 0);
    Move(c.to.x / 2, c.to.y / 2);
    Move(c.to.x, c.to.y);
    EXPECT_EQ(Pos("Box"), c.at);
    Up();
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(DragGadgetsTest, LineCutBladeGoesWhereverThePointerIs) {
  LoadObjects(R"({"name": "Blade", "position": [2, 2, 3], "components": [
      {"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true, "enabled": false},
      {"type": "Drag_LineCut", "thisCollider": "Blade"}]})");
  auto* blade = Get<engine::Collider2D>("Blade");
  Down(-1, -1);
  EXPECT_EQ(Pos("Blade"), (Vec3{-1, -1, 0}));
  EXPECT_TRUE(blade->enabled());
  Move(1, 0.5f);
  EXPECT_EQ(Pos("Blade"), (Vec3{1, 0.5f, 0}));
  Up();
  EXPECT_FALSE(blade->enabled());
  EXPECT_EQ(Pos("Blade"), (Vec3{1, 0.5f, 0}));
}

TEST_F(DragGadgetsTest, SummonShowsItsImageWhileHeld) {
  LoadObjects(R"({"name": "Sky", "position": [0, 0, 2], "components": [{"type": "BoxCollider2D", "size": [3, 3]},
      {"type": "Drag_ObjectSummon", "thisImage": "Canvas/Cloud"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Cloud", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false,
        "enabled": false}]}]})");
  auto* cloud = Get<engine::Image>("Canvas/Cloud");
  Down(0.5f, 0.5f);
  EXPECT_EQ(Pos("Sky"), (Vec3{0.5f, 0.5f, 0}));
  EXPECT_TRUE(cloud->enabled());
  Move(1, 1);
  EXPECT_EQ(Pos("Sky"), (Vec3{1, 1, 0}));
  Up();
  EXPECT_FALSE(cloud->enabled());
  EXPECT_EQ(Pos("Sky"), (Vec3{1, 1, 0}));
}

TEST_F(DragGadgetsTest, SummonWithoutImageIsOneErrorLine) {
  LoadObjects(R"({"name": "Sky", "components": [{"type": "BoxCollider2D", "size": [3, 3]},
      {"type": "Drag_ObjectSummon"}]})");
  Swipe({0.5f, 0.5f}, {{1, 1}});
  Swipe({0.5f, 0.5f}, {});
  EXPECT_EQ(Pos("Sky"), (Vec3{0, 0, 0}));
  EXPECT_EQ(Messages(), (Lines{"error Test/Sky:Drag_ObjectSummon.thisImage: not set"}));
}

}  // namespace
