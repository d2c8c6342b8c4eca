// Cameras: world/screen conversion through a viewport, the main camera, and the
// pre-cull moment with its clears.
#include <gtest/gtest.h>

#include "platform/view/Camera.h"
#include "platform/view/DrawList.h"
#include "platform/view/ViewSystem.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;
using testsupport::Moments;

// Records its pre-cull moment and clears the screen black, as an aspect fitter does.
class PreCullProbe : public Component {
 public:
  void OnPreCull() override {
    Moments().push_back(gameObject()->name() + ":precull");
    Camera::ClearRenderTarget({0, 0, 0, 1});
  }
  static void Reflect(Reflector<PreCullProbe>& r) { r.Base<Component>(); }
};

class CameraTest : public viewtest::ViewTest {
 protected:
  CameraTest() { TypeRegistry::Get().Register<PreCullProbe>(); }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, WorldAndScreenThroughALetterboxedViewport) {
  // A 16:9 frame fitted to a 1440 x 1080 screen: bars of 135 pixels above and below.
  Screen::SetSize(1440, 1080);
  Load(R"({"objects": [{"name": "Main Camera", "position": [2, 1, -10],
    "components": [{"type": "Camera", "orthographicSize": 5, "rect": [0, 0.125, 1, 0.75]}]}]})");
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->pixelRect(), (Rect{0, 135, 1440, 810}));
  EXPECT_NEAR(cam->aspect(), 16.0f / 9, 1e-5f);
  struct Case {
    Vec3 world, screen;
  } cases[] = {
      {{2, 1, 0}, {720, 540, 10}},       // the centre
      {{3, 3, 0}, {801, 702, 10}},       // 81 pixels per unit
      {{2, -4, 0}, {720, 135, 10}},      // the viewport's bottom edge, not the screen's
      {{-6.8889f, 6, 5}, {0, 945, 15}},  // the top-left corner, further away
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
  EXPECT_TRUE(cam->InViewport({720, 540}));
  EXPECT_FALSE(cam->InViewport({720, 100}));  // in the bottom bar
  // A turned camera: a quarter turn about z sends world +x to screen down.
  cam->transform()->SetEulerAngles({0, 0, 90});
  ExpectNear(cam->WorldToScreenPoint({3, 1, 0}), {720, 459, 10});
  ExpectNear(cam->ScreenToWorldPoint({720, 459, 10}), {3, 1, 0});
}

TEST_F(CameraTest, MainIsTheEnabledCameraNamedMainCamera) {
  Load(R"({"objects": [
    {"name": "Other", "components": [{"type": "Camera"}]},
    {"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
  Camera* named = world.Find("Main Camera")->GetComponent<Camera>();
  EXPECT_EQ(Camera::main(), named);
  named->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  named->SetEnabled(true);
  named->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  named->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), named);
}

TEST_F(CameraTest, PreCullRunsEachFrameInDepthOrderAndItsClearsComeFirst) {
  Load(R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera", "depth": 1, "rect": [0, 0.25, 1, 0.5],
      "clearColor": [0, 0, 1, 1]}, {"type": "PreCullProbe"}]},
    {"name": "Back", "components": [{"type": "Camera", "depth": -1, "clearFlags": "nothing"},
      {"type": "PreCullProbe"}, {"type": "PreCullProbe", "enabled": false}]}]})");
  Moments().clear();
  Frames(2);
  EXPECT_EQ(Moments(), (std::vector<std::string>{"Back:precull", "Main Camera:precull", "Back:precull",
                                                 "Main Camera:precull"}));
  DrawList list = BuildDrawList(world);
  ASSERT_EQ(list.commands.size(), 3u);
  Rect screen{0, 0, 540, 960};
  EXPECT_EQ(list.commands[0].clip, screen);  // Back's pre-cull clear; Back clears nothing itself
  EXPECT_EQ(list.commands[1].clip, screen);  // Main Camera's pre-cull clear, black
  EXPECT_EQ(list.commands[1].color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(list.commands[2].clip, (Rect{0, 240, 540, 480}));  // then its viewport, in its colour
  EXPECT_EQ(list.commands[2].color, (Color{0, 0, 1, 1}));
  for (const DrawCommand& d : list.commands) EXPECT_EQ(d.kind, DrawCommand::Kind::Clear);
  // Outside a build the clear does nothing.
  Camera::ClearRenderTarget({1, 0, 0, 1});
  EXPECT_EQ(DrawList::Recording(), nullptr);
}

}  // namespace
