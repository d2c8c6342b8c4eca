// The draw list: what is drawn, in which order, and where.
#include <gtest/gtest.h>

#include <functional>

#include "platform/view/DrawList.h"
#include "platform/view/UiOrder.h"
#include "platform/view/ViewSystem.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;

// Loads small scenes from JSON text, builds a draw list from the live world and compares it with
// what should be painted. Two tests reduce the list to object names through Order, so a failure
// reads as a wrong sequence; another looks inside single commands for positions, colours and font
// size. These call BuildDrawList directly, while the last test goes through ViewSystem and its
// frames. The expected pixels rest on a 540 x 960 screen.
class DrawListTest : public viewtest::ViewTest {};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A clear is recognised by its kind before the looked-up object matters. Other commands take the
// name of the object their source id leads to; an id that gives no GameObject becomes "?", which
// fails the comparison instead of dereferencing null.
std::vector<std::string> Order(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawCommand& d : list.commands) {
    auto* o = dynamic_cast<GameObject*>(ObjectTable::Get().Find(d.source));
    out.push_back(d.kind == DrawCommand::Kind::Clear ? "clear" : o ? o->name() : "?");
  }
  return out;
}

// Back (-1) comes before the sprites of order 0, which keep hierarchy order with a child after its
// parent, and Front (2) ends the run. The transparent, disabled, shapeless and inactive sprites
// leave no command, nor do the empty text and the image without a RectTransform. Ui precedes
// TopUi, though listed later, because its sorting order is lower.
TEST_F(DrawListTest, CamerasByDepthSpritesBySortingOrderThenCanvases) {
  Load(R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "depth": 0}]},
    {"name": "Front", "components": [{"type": "SpriteRenderer", "sortingOrder": 2}]},
    {"name": "First", "components": [{"type": "SpriteRenderer"}], "children": [
      {"name": "Child", "components": [{"type": "SpriteRenderer", "shape": "circle"}]}]},
    {"name": "Second", "components": [{"type": "SpriteRenderer"}]},
    {"name": "Back", "components": [{"type": "SpriteRenderer", "sortingOrder": -1, "glyph": "A"}]},
    {"name": "Hidden", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
    {"name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false}]},
    {"name": "Nothing", "components": [{"type": "SpriteRenderer", "shape": "none"}]},
    {"name": "Inactive", "active": false, "components": [{"type": "SpriteRenderer"}]},
    {"name": "TopUi", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
      {"name": "Top", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Ui", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Hi"}]},
        {"name": "Empty", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "NoRect", "components": [{"type": "Image"}]}]},
    {"name": "Overlay", "components": [{"type": "Camera", "depth": 5, "clearFlags": "nothing"}]}]})");
  DrawList list = BuildDrawList(world);
  std::vector<std::string> once = {"Back", "First", "Child", "Second", "Front"};
  // One clear for two cameras: Overlay has clearFlags nothing, so its pass starts straight with
  // Back.
  std::vector<std::string> want = {"clear"};
  want.insert(want.end(), once.begin(), once.end());
  want.insert(want.end(), once.begin(), once.end());  // the overlay camera draws them again
  want.insert(want.end(), {"Panel", "Label", "Top"});
  EXPECT_EQ(Order(list), want);
  EXPECT_EQ(list.commands[1].sprite.kind(), Sprite::Kind::Glyph);
  EXPECT_EQ(list.commands.back().clip, (Rect{0, 0, 540, 960}));
}

TEST_F(DrawListTest, PlacementsInPixels) {
  Load(R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Box", "position": [1, 2, 0], "scale": [2, 1, 1],
     "components": [{"type": "SpriteRenderer", "size": [1, 0.5], "flipX": true, "color": [1, 0, 0, 0.5]}]},
    {"name": "Ui", "components": [{"type": "Canvas", "referenceResolution": [270, 480]}], "children": [
      {"name": "Gauge", "components": [{"type": "RectTransform", "sizeDelta": [100, 20]},
        {"type": "Image", "fillMethod": "vertical", "fillAmount": 1.5}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "x", "fontSize": 10}]}]}]})");
  DrawList list = BuildDrawList(world);
  ASSERT_EQ(list.commands.size(), 4u);
  const DrawCommand& box = list.commands[1];
  // 96 pixels per unit; the sprite's local right edge lands left of the centre (flipped, scaled 2).
  Vec2 right = box.toScreen.Apply({box.local.xMax(), 0});
  // The scale is 960 pixels over 2 x 5 units. Box's centre is at 270 + 96 = 366 and half its width
  // is 0.5 x 2 = 1 unit, so the flipped edge falls 96 pixels left of that, at 270; unflipped it
  // would be at 462.
  EXPECT_FLOAT_EQ(right.x, 270 + 96 * (1 - 1));
  EXPECT_FLOAT_EQ(right.y, 480 + 96 * 2);
  EXPECT_EQ(box.clip, (Rect{0, 0, 540, 960}));
  EXPECT_EQ(box.color.a, 0.5f);
  // The canvas is drawn at twice its reference size; the fill is clamped.
  const DrawCommand& gauge = list.commands[2];
  // 540 / 270 and 960 / 480 both give 2 pixels per canvas unit, so the centred 100 x 20 rectangle
  // reaches 100 and 20 pixels from the middle of the screen: its lower-left corner is (170, 460).
  Vec2 corner = gauge.toScreen.Apply({gauge.local.x, gauge.local.y});
  EXPECT_FLOAT_EQ(corner.x, 270 - 100);
  EXPECT_FLOAT_EQ(corner.y, 480 - 20);
  EXPECT_EQ(gauge.fillMethod, Image::FillMethod::Vertical);
  EXPECT_EQ(gauge.fillAmount, 1.0f);
  EXPECT_EQ(list.commands[3].kind, DrawCommand::Kind::Text);
  EXPECT_FLOAT_EQ(list.commands[3].fontPixels, 20);
}

// The root canvases come from the canvases' own index, in hierarchy order however
// they were enabled; of several canvases on one object only the first enabled one
// counts, so its elements are drawn (and hit) once.
// counts, so its elements are drawn (and hit) once.
TEST_F(DrawListTest, RootCanvasesFollowEnablingInHierarchyOrder) {
  // Three canvases on one object, and seventy (past which the index is put in
  // order by a walk of the hierarchy).
  for (int many : {3, 70}) {
    SCOPED_TRACE(many);
    std::string extra;
    // Two canvases are written out in the JSON below, so counting starts at 2: one more for 3,
    // sixty-eight more for 70.
    for (int i = 2; i < many; ++i) extra += R"(, {"type": "Canvas"})";
    for (const auto& s : world.scenes()) world.UnloadSceneAsync(s->name());
    // A frame runs between the unload requests and the load, so that the second round's lookups by
    // name don't meet the first round's objects.
    Frames(1);
    Scene* scene = Load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Late", "active": false, "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Many", "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "Canvas"})" + extra + R"(],
       "children": [{"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Last", "components": [{"type": "Canvas"}], "children": [
        {"name": "C", "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
          {"name": "Inner", "components": [{"type": "Canvas"}, {"type": "RectTransform"}, {"type": "Image"}]}]}]}]})");
    auto canvases = [&] {
      std::vector<Canvas*> out;
      for (const auto& c : world.Find("Many")->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get())) out.push_back(canvas);
      return out;
    };
    struct Step {
      const char* what;
      std::function<void()> act;
      std::vector<std::string> drawn;
    };
    // The steps build on one another. As loaded, B is last because the first canvas of Many has
    // order 1; with that one disabled the next, of default order, takes over and B moves to its
    // place in the hierarchy, between A and C. Inner's canvas sits inside Last's, so it follows C
    // and isn't drawn again as a root.
    const Step steps[] = {
        {"as loaded", [] {}, {"C", "Inner", "B"}},
        {"a canvas enabled later comes in its place", [&] { scene->Find("Late")->SetActive(true); }, {"A", "C", "Inner", "B"}},
        {"the next canvas on the object takes over", [&] { canvases()[0]->SetEnabled(false); }, {"A", "B", "C", "Inner"}},
        {"all off", [&] { for (Canvas* c : canvases()) c->SetEnabled(false); }, {"A", "C", "Inner"}},
        {"back on", [&] { canvases().back()->SetEnabled(true); }, {"A", "B", "C", "Inner"}},
        {"destroyed", [&] { Destroy(world.Find("Late")); }, {"B", "C", "Inner"}},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act();
      Frames(1);
      EXPECT_EQ(Order(BuildDrawList(world)), (std::vector<std::string>{"clear"}) + step.drawn);
    }
    // The hit at the screen's centre is the element drawn last in the final step, so hit testing
    // agrees with the drawing order.
    Graphic* hit = RaycastUi(world, {270, 480});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "Inner");
  }
}

TEST_F(DrawListTest, TheViewSystemBuildsOnlyWhenAsked) {
  Load(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
  auto* view = world.GetSystem<ViewSystem>();
  Frames(1);
  EXPECT_TRUE(view->drawList().commands.empty());
  // Building is off by default, so the first frame left the list empty. Once switched on, the next
  // frame fills it, here with the camera's clear alone.
  view->SetBuildDrawList(true);
  Frames(1);
  EXPECT_EQ(view->drawList().commands.size(), 1u);
}

}  // namespace
