// What the window's hit overlay (F4) outlines and names: every enabled collider,
// trigger and volume where the camera shows it, every UI element that takes the
// pointer, and what a press at a pixel would reach.
#include "app/lib/HitAreas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/lib/RegisterAll.h"
#include "platform/view/Screen.h"
#include "support/EngineFixture.h"

namespace {
using engine::Vec2;
using Kind = host::HitArea::Kind;

class HitAreasTest : public testsupport::EngineTest {
 protected:
  HitAreasTest() {
    app::AddSystems(world);
    engine::Screen::SetSize(540, 960);  // 96 pixels a world unit, (0, 0) at (270, 480)
    Load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Wall", "position": [1, 0, 0], "components": [{"type": "BoxCollider2D", "size": [2, 1]}]},
      {"name": "Zone", "position": [-1, 1, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true}]},
      {"name": "Off", "components": [{"type": "BoxCollider2D", "size": [9, 9], "enabled": false}]},
      {"name": "Ball", "position": [0, -2, 0], "components": [{"type": "SphereCollider", "radius": 0.25}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [540, 960]}], "children": [
        {"name": "OK", "components": [{"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [100, 50]},
          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Words", "components": [{"type": "RectTransform", "sizeDelta": [500, 500]}, {"type": "Text"}]}]}]})",
         "Scene");
    Frames(2);
  }
  // The outline's bounds: left, bottom, right, top.
  static std::vector<float> Bounds(const host::HitArea& a) {
    std::vector<float> b = {1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : a.outline) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
  }
};

TEST_F(HitAreasTest, EachTouchableThingIsOutlinedWhereItIsSeen) {
  std::vector<host::HitArea> areas = app::HitAreasOf(world);
  const struct {
    const char* name;
    Kind kind;
    std::vector<float> bounds;  // pixels
  } want[] = {
      {"Scene/Canvas/OK", Kind::Ui, {220, 155, 320, 205}},
      {"Scene/Wall", Kind::Collider, {270, 432, 462, 528}},
      {"Scene/Zone", Kind::Trigger, {126, 528, 222, 624}},
      {"Scene/Ball", Kind::Volume, {246, 264, 294, 312}},
  };
  ASSERT_EQ(areas.size(), std::size(want));  // the disabled collider and the text that takes no pointer: none
  for (size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(areas[i].name, want[i].name);
    EXPECT_EQ(areas[i].kind, want[i].kind);
    std::vector<float> b = Bounds(areas[i]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(b[k], want[i].bounds[k], 1.0f) << k;
  }
}

TEST_F(HitAreasTest, APressAtAPixelReachesTheUiFirstThenTheCollider) {
  EXPECT_EQ(app::TouchedAt(world, {270, 180}), "Scene/Canvas/OK");
  EXPECT_EQ(app::TouchedAt(world, {400, 480}), "Scene/Wall");
  EXPECT_EQ(app::TouchedAt(world, {20, 20}), "");
}

}  // namespace
