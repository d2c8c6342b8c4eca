// Camera fitting: the viewport for a table of screens in both design frames, a
// camera whose own viewport is not the whole screen, the black clear before the
// camera draws, and a fit again after the screen changes size.
#include <gtest/gtest.h>

#include <string>

#include "app/lib/RegisterAll.h"
#include "display/CameraResolution.h"
#include "platform/view/DrawList.h"
#include "platform/view/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using engine::Rect;

class CameraResolutionTest : public testsupport::EngineTest {
 protected:
  CameraResolutionTest() { app::AddSystems(world); }  // the view runs the pre-cull moments
  ~CameraResolutionTest() override { engine::Screen::SetSize(540, 960); }
  engine::Camera* LoadCamera(const char* lengthWidth, const char* rect = "[0, 0, 1, 1]") {
    Load(std::string(R"({"objects": [{"name": "Main Camera", "components": [
      {"type": "Camera", "rect": )") + rect + R"(},
      {"type": "CameraResolution", "playerCamera": "Main Camera", "lengthWidth": ")" + lengthWidth + R"("}]}]})");
    return world.Find("Main Camera")->GetComponent<engine::Camera>();
  }
};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST_F(CameraResolutionTest, ViewportForEachScreen) {
  struct Case {
    int width, height;
    const char* lengthWidth;
    Rect want;
  };
  const Case cases[] = {
      {1920, 1080, "Length", {0, 0, 1, 1}},                       // the design aspect: unchanged
      {2340, 1080, "Length", {0.0897436f, 0, 0.8205128f, 1}},     // ultra-wide: pillarbox
      {2560, 1080, "Length", {0.125f, 0, 0.75f, 1}},              // 21:9
      {1440, 1080, "Length", {0, 0.125f, 1, 0.75f}},              // 4:3: letterbox
      {1080, 1920, "Length", {0, 0.341796875f, 1, 0.31640625f}},  // portrait screen, landscape frame
      {1000, 1000, "Length", {0, 0.21875f, 1, 0.5625f}},          // square
      {1080, 2340, "Width", {0, 0.0897436f, 1, 0.8205128f}},      // tall phone: letterbox
      {1536, 2048, "Width", {0.125f, 0, 0.75f, 1}},               // tablet: pillarbox
      {1080, 1920, "Width", {0, 0, 1, 1}},                        // the design aspect: unchanged
      {1000, 1000, "Width", {0.21875f, 0, 0.5625f, 1}},           // square
      {1920, 1080, "Width", {0.341796875f, 0, 0.31640625f, 1}},   // landscape screen, portrait frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.lengthWidth);
    engine::Screen::SetSize(c.width, c.height);
    ExpectRect(LoadCamera(c.lengthWidth)->rect, c.want);
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

TEST_F(CameraResolutionTest, OnlyTheTwoFittedValuesChange) {
  engine::Screen::SetSize(1440, 1080);
  ExpectRect(LoadCamera("Length", "[0.1, 0.2, 0.5, 0.6]")->rect, {0.1f, 0.125f, 0.5f, 0.75f});
  world.UnloadSceneAsync("Test");
  Frames(1);
  engine::Screen::SetSize(2340, 1080);
  ExpectRect(LoadCamera("Length", "[0.1, 0.2, 0.5, 0.6]")->rect, {0.0897436f, 0.2f, 0.8205128f, 0.6f});
}

TEST_F(CameraResolutionTest, PaintsTheScreenBlackBeforeItsCameraDraws) {
  engine::Screen::SetSize(1440, 1080);
  LoadCamera("Length");
  engine::DrawList list = engine::BuildDrawList(world);
  ASSERT_GE(list.commands.size(), 2u);
  const engine::DrawCommand& black = list.commands[0];
  EXPECT_EQ(black.kind, engine::DrawCommand::Kind::Clear);
  ExpectRect(black.clip, {0, 0, 1440, 1080});
  EXPECT_EQ(black.color.r + black.color.g + black.color.b, 0);
  EXPECT_EQ(black.color.a, 1);
  ExpectRect(list.commands[1].clip, {0, 135, 1440, 810});  // then the camera's own viewport
}

TEST_F(CameraResolutionTest, FitsAgainWhenTheScreenChangesSizeFromTheSceneViewport) {
  engine::Screen::SetSize(1920, 1080);
  engine::Camera* cam = LoadCamera("Length");
  Frames(1);
  engine::Screen::SetSize(1440, 1080);
  Frames(1);
  ExpectRect(cam->rect, {0, 0.125f, 1, 0.75f});
  engine::Screen::SetSize(2340, 1080);
  Frames(1);
  ExpectRect(cam->rect, {0.0897436f, 0, 0.8205128f, 1});  // not fitted on top of the last fit
  engine::Screen::SetSize(1920, 1080);
  Frames(1);
  ExpectRect(cam->rect, {0, 0, 1, 1});
}

TEST_F(CameraResolutionTest, WithoutACameraItSaysSoOnce) {
  Load(R"({"objects": [{"name": "Fitter", "components": [{"type": "CameraResolution"}]}]})");
  Frames(3);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "error Test/Fitter:CameraResolution.playerCamera: not set"}));
}

}  // namespace
