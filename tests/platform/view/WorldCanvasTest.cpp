// World-space canvases: placed, turned and scaled by their Transform, drawn by
// every camera among the sprites, and pressed through the main camera.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/DrawList.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/RectTransform.h"
#include "platform/view/UiOrder.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;
using Names = std::vector<std::string>;

// One world unit is 96 pixels; world (0, 0) is pixel (270, 480). The card is a
// 200 x 100 canvas a hundredth of a world unit per canvas unit, on the panel at
// (1, 2), turned a quarter to the left: its Face (40 x 20 at canvas (50, 0))
// stands 0.2 wide and 0.4 high around world (1, 2.5), pixel (366, 720).
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Small", "position": [0, 0, -10], "components": [{"type": "Camera", "enabled": false, "depth": 1,
    "clearFlags": "nothing", "rect": [0, 0, 0.5, 0.5]}]},
  {"name": "Mouse", "components": [{"type": "SpriteRenderer", "sortingOrder": 1}]},
  {"name": "Front", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]},
  {"name": "Far", "position": [0, 0, 1], "components": [{"type": "SpriteRenderer", "sortingOrder": 2}]},
  {"name": "Panel", "position": [1, 2, 0], "components": [{"type": "SpriteRenderer", "sortingOrder": 2}], "children": [
    {"name": "Card", "rotation": [0, 0, 90], "scale": [0.01, 0.01, 1], "components": [
      {"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 2},
      {"type": "RectTransform", "sizeDelta": [200, 100]}], "children": [
      {"name": "Face", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [40, 20]},
        {"type": "Image"}, {"type": "Button"}, {"type": "PointerEvents"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [40, 20]},
          {"type": "Text", "text": "go", "fontSize": 20}]}]},
      {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "pivot": [1, 1], "sizeDelta": [10, 10]}, {"type": "Image"}]}]}]},
  {"name": "Back", "position": [0, 0, 0.5], "components": [
    {"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 2}], "children": [
    {"name": "Sign", "components": [{"type": "RectTransform", "sizeDelta": [1, 1]}, {"type": "Image"}]}]},
  {"name": "Overlay", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cover", "active": false, "components": [
      {"type": "RectTransform", "anchoredPosition": [96, 240], "sizeDelta": [100, 100]}, {"type": "Image"}]}]}]})";

class WorldCanvasTest : public viewtest::ViewTest {
 protected:
  WorldCanvasTest() { Load(kScene); }
  static Vec2 Px(float x, float y) { return {270 + 96 * x, 480 + 96 * y}; }
  GameObject* Cover() { return world.Find("Overlay")->transform()->Find("Cover")->gameObject(); }
  RectTransform* Rt(const char* path) { return world.Find(path)->GetComponent<RectTransform>(); }
  std::string Hit(Vec2 pixel) {
    Graphic* g = RaycastUi(world, pixel);
    return g ? g->gameObject()->name() : "";
  }
  void Finger(bool pressed, Vec2 at) {
    world.GetSystem<InputSystem>()->next().fingers[0] = {pressed, at};
    Frames(1);
  }
};

Names Order(const DrawList& list) {
  Names out;
  for (const DrawCommand& d : list.commands) {
    auto* o = dynamic_cast<GameObject*>(ObjectTable::Get().Find(d.source));
    out.push_back(d.kind == DrawCommand::Kind::Clear ? "clear" : o ? o->name() : "?");
  }
  return out;
}

const DrawCommand* Command(const DrawList& list, const std::string& name, int nth = 0) {
  for (const DrawCommand& d : list.commands)
    if (auto* o = dynamic_cast<GameObject*>(ObjectTable::Get().Find(d.source)); o && o->name() == name && nth-- == 0)
      return &d;
  return nullptr;
}

TEST_F(WorldCanvasTest, EachCameraDrawsItAmongTheSpritesByOrderThenDepth) {
  Cover()->SetActive(true);
  DrawList list = BuildDrawList(world);
  // Order 2: the far sprite (z 1), the far canvas (z 0.5), then at z 0 the panel's
  // sprite before its canvas; the screen canvas last, over everything.
  EXPECT_EQ(Order(list), (Names{"clear", "Mouse", "Far", "Sign", "Panel", "Face", "Label", "Corner", "Front", "Cover"}));

  const DrawCommand* face = Command(list, "Face");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->clip, (Rect{0, 0, 540, 960}));
  Vec2 centre = face->toScreen.Apply(face->local.center());
  EXPECT_NEAR(centre.x, 366, 1e-3f);
  EXPECT_NEAR(centre.y, 720, 1e-3f);
  // Canvas x runs up the screen: the face's right edge is its top on screen.
  Vec2 right = face->toScreen.Apply({face->local.xMax(), 0});
  EXPECT_NEAR(right.x, 366, 1e-3f);
  EXPECT_NEAR(right.y, 720 + 0.2f * 96, 1e-3f);
  EXPECT_NEAR(Command(list, "Label")->fontPixels, 20 * 0.96f, 1e-3f);

  // A second camera, over the lower-left quarter at half the size, draws the
  // canvas again, kept inside its own viewport.
  world.Find("Small")->GetComponent<Camera>()->SetEnabled(true);
  list = BuildDrawList(world);
  const DrawCommand* small = Command(list, "Face", 1);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->clip, (Rect{0, 0, 270, 480}));
  centre = small->toScreen.Apply(small->local.center());
  EXPECT_NEAR(centre.x, 135 + 48, 1e-3f);
  EXPECT_NEAR(centre.y, 240 + 48 * 2.5f, 1e-3f);
}

TEST_F(WorldCanvasTest, PressesFindTheTurnedAndMovedCanvasThroughTheMainCamera) {
  // The canvas's rectangle is its RectTransform's; the corner anchors to it.
  EXPECT_EQ(Rt("Panel/Card")->rect(), (Rect{-100, -50, 200, 100}));
  EXPECT_EQ(Rt("Panel/Card/Corner")->transform()->localPosition(), (Vec3{100, 50, 0}));
  // Turned, the face is tall and narrow on screen.
  EXPECT_EQ(Hit(Px(1, 2.5f + 0.15f)), "Face");
  EXPECT_EQ(Hit(Px(1 + 0.15f, 2.5f)), "");
  // The panel moves and the canvas with it.
  world.Find("Panel")->transform()->SetPosition({-1, 0, 0});
  EXPECT_EQ(Hit(Px(1, 2.5f)), "");
  EXPECT_EQ(Hit(Px(-1, 0.5f)), "Face");
  Rect onScreen = Rt("Panel/Card/Face")->screenRect();
  EXPECT_NEAR(onScreen.center().x, 270 - 96, 1e-3f);
  EXPECT_NEAR(onScreen.height, 0.4f * 96, 1e-3f);
  // A screen canvas in front takes the press first.
  Cover()->SetActive(true);
  world.Find("Panel")->transform()->SetPosition({1, 2, 0});
  EXPECT_EQ(Hit(Px(1, 2.5f)), "Cover");
  Cover()->SetActive(false);
  // Without a main camera nothing in the world is pressed.
  world.Find("Main Camera")->GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Hit(Px(1, 2.5f)), "");
  EXPECT_EQ(Rt("Panel/Card/Face")->screenRect(), (Rect{0, 0, 0, 0}));
}

TEST_F(WorldCanvasTest, ButtonAndPointerEventsWorkOnIt) {
  Frames(1);
  GameObject* face = world.Find("Panel/Card/Face");
  int clicks = 0;
  Names events;
  face->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  auto* pe = face->GetComponent<PointerEvents>();
  pe->pointerDownEvent.AddListener([&] { events.push_back("down"); });
  pe->pointerUpEvent.AddListener([&] { events.push_back("up"); });
  Finger(true, Px(1, 2.6f));
  Finger(false, Px(1, 2.6f));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events, (Names{"down", "up"}));
  // Pressed on the face, lifted after the canvas turned it away: no click.
  Finger(true, Px(1, 2.6f));
  world.Find("Panel/Card")->transform()->SetLocalRotation(Quat::FromEuler({0, 0, 0}));
  Finger(false, Px(1, 2.6f));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
