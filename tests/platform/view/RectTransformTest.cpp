// UI rectangles: anchors, pivot and size in canvas units and on screen, nested
// elements, and a screen change keeping anchored positions.
#include <gtest/gtest.h>

#include "platform/view/Canvas.h"
#include "platform/view/DrawList.h"
#include "platform/view/RectTransform.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;

class RectTransformTest : public viewtest::ViewTest {
 protected:
  RectTransform* Rt(const char* path) { return world.Find(path)->GetComponent<RectTransform>(); }
};

TEST_F(RectTransformTest, RectanglesFromAnchorsAndPivot) {
  // Reference 540 x 960 on a 1080 x 1920 screen: two pixels per canvas unit.
  Screen::SetSize(1080, 1920);
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Centre", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
    {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
      "pivot": [1, 1], "anchoredPosition": [-10, -20], "sizeDelta": [100, 50]}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
      "pivot": [0.5, 0], "sizeDelta": [-40, 80]}], "children": [
      {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.25, 1],
        "pivot": [0, 0.5], "sizeDelta": [0, 0]}]}]},
    {"name": "Moved", "position": [30, 40, 0], "scale": [2, 2, 1],
     "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]}]}]})");
  struct Case {
    const char* path;
    Rect rect;      // canvas units, relative to the pivot
    Rect onScreen;  // pixels, origin bottom left
    Vec2 anchored;
  } cases[] = {
      {"Canvas/Centre", {-50, -25, 100, 50}, {440, 910, 200, 100}, {0, 0}},
      {"Canvas/Corner", {-100, -50, 100, 50}, {860, 1780, 200, 100}, {-10, -20}},
      {"Canvas/Bar", {-250, 0, 500, 80}, {40, 0, 1000, 160}, {0, 0}},
      {"Canvas/Bar/Fill", {0, -40, 125, 80}, {40, 0, 250, 160}, {0, 0}},
      {"Canvas/Moved", {-5, -5, 10, 10}, {580, 1020, 40, 40}, {30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    RectTransform* rt = Rt(c.path);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_EQ(rt->screenRect(), c.onScreen);
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
  }
  EXPECT_TRUE(Rt("Canvas/Corner")->ContainsScreenPoint({1000, 1850}));
  EXPECT_FALSE(Rt("Canvas/Corner")->ContainsScreenPoint({850, 1850}));
}

TEST_F(RectTransformTest, ScreenChangeKeepsAnchoredPositionsAndSizesFollow) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "TopRight", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
      "anchoredPosition": [-60, -60], "sizeDelta": [100, 100]}]},
    {"name": "Wide", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
      "sizeDelta": [0, 100]}]}]}]})");
  EXPECT_EQ(Rt("Canvas/TopRight")->screenRect(), (Rect{430, 850, 100, 100}));
  // A taller screen, matched by width: 720 / 540 = 4/3 pixels per unit, so the
  // canvas stays 540 units wide and grows to 1080 high.
  Screen::SetSize(720, 1440);
  EXPECT_EQ(Rt("Canvas/TopRight")->anchoredPosition(), (Vec2{-60, -60}));
  Rect r = Rt("Canvas/TopRight")->screenRect();
  EXPECT_NEAR(r.xMax(), 720 - 10 * 4.0f / 3, 1e-3f);
  EXPECT_NEAR(r.yMax(), 1440 - 10 * 4.0f / 3, 1e-3f);
  EXPECT_FLOAT_EQ(Rt("Canvas/Wide")->rect().width, 540);
  // SetSize keeps the anchors and changes sizeDelta.
  Rt("Canvas/Wide")->SetSize({500, 300});
  EXPECT_EQ(Rt("Canvas/Wide")->sizeDelta, (Vec2{-40, 300}));
  EXPECT_EQ(Rt("Canvas/Wide")->size(), (Vec2{500, 300}));
}

// A press bounce (ButtonPerformance scales its object), a stretch and a mirror:
// the element grows from its pivot, its children go along, in drawing and in
// hit testing alike.
TEST_F(RectTransformTest, ScaleActsAboutThePivotOnTheElementAndItsChildren) {
  // One pixel per canvas unit; the button's pivot is its lower-left corner, at the centre.
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [100, 50]},
      {"type": "Image"}], "children": [
      {"name": "Dot", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]}]}]}]})");
  struct Case {
    Vec3 scale;
    Rect button;  // on screen
    Vec2 dot;     // the child's centre on screen
  } cases[] = {
      {{1, 1, 1}, {270, 480, 100, 50}, {320, 505}},
      {{1.1f, 1.1f, 1.1f}, {270, 480, 110, 55}, {325, 507.5f}},
      {{2, 0.5f, 1}, {270, 480, 200, 25}, {370, 492.5f}},
      {{-1, 1, 1}, {170, 480, 100, 50}, {220, 505}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.x);
    world.Find("Canvas/Button")->transform()->SetLocalScale(c.scale);
    Rect r = Rt("Canvas/Button")->screenRect();
    EXPECT_NEAR(r.x, c.button.x, 1e-3f);
    EXPECT_NEAR(r.width, c.button.width, 1e-3f);
    EXPECT_NEAR(r.height, c.button.height, 1e-3f);
    float inX = c.scale.x > 0 ? r.xMax() - 1 : r.x + 1;
    EXPECT_TRUE(Rt("Canvas/Button")->ContainsScreenPoint({inX, r.yMax() - 1}));
    EXPECT_FALSE(Rt("Canvas/Button")->ContainsScreenPoint({c.scale.x > 0 ? r.x - 1 : r.xMax() + 1, r.y + 1}));
    DrawList list = BuildDrawList(world);
    ASSERT_EQ(list.commands.size(), 2u);
    Vec2 dot = list.commands[1].toScreen.Apply(list.commands[1].local.center());
    EXPECT_NEAR(dot.x, c.dot.x, 1e-3f);
    EXPECT_NEAR(dot.y, c.dot.y, 1e-3f);
    EXPECT_TRUE(Rt("Canvas/Button/Dot")->ContainsScreenPoint(c.dot));
  }
}

}  // namespace
