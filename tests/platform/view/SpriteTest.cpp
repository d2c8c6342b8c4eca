// Sprite pictures: only names inside assets/sprites/ (PNG) and assets/art/ (SVG)
// are accepted, when the scene is read; colours set from event bindings.
#include <gtest/gtest.h>

#include "platform/view/Image.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;

// Feeds picture names to the scene loader as JSON text, accepted and refused ones alike, and
// checks the result and the reported problem. The name checks are also called directly, so loader
// and functions must agree. The last test loads event bindings, invokes them by hand and reads
// back the components' colours and the log.
class SpriteTest : public viewtest::ViewTest {};

TEST_F(SpriteTest, PictureNamesMustStayInsideTheSpritesFolder) {
  struct Case {
    const char* png;
    bool ok;
  } cases[] = {
      {"door.png", true},        {"stage3/door.png", true}, {"", true},
      {"../secret.png", false},  {"/etc/x.png", false},     {"a/../../x.png", false},
      {"a//b.png", false},       {"a\\\\b.png", false},       {"door.txt", false},
      {"./door.png", false},     {"C:door.png", false},     {".png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.png);
    // An empty name is tried through the scene alone, where it must load.
    if (*c.png) {
      EXPECT_EQ(IsSafeSpriteName(c.png), c.ok);
    }
    // The name is pasted in unescaped. The backslash case therefore holds two backslashes, which
    // JSON reads as one; the direct check above sees both and must refuse them too.
    std::string json = std::string(R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "png": ")") +
                       c.png + R"("}]}]})";
    std::vector<std::string> problems;
    bool loaded = world.LoadSceneText(json, "Pics", "Pics.json", &problems);
    EXPECT_EQ(loaded, c.ok);
    if (!c.ok) {
      ASSERT_EQ(problems.size(), 1u);
      // rfind with start 0 matches at the front or not at all, so this is a starts-with test: the
      // problem must open with the file and the path to the field.
      EXPECT_EQ(problems[0].rfind("Pics.json: /objects/0/components/0/png: ", 0), 0u) << problems[0];
    }
  }
}

TEST_F(SpriteTest, DrawingNamesMustStayInsideTheArtFolder) {
  struct Case {
    const char* svg;
    bool ok;
  } cases[] = {
      {"apple-red.svg", true}, {"people/girl.svg", true}, {"../x.svg", false},
      {"door.png", false},     {"a//b.svg", false},       {".svg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(IsSafeArtName(c.svg), c.ok);
    std::string json = std::string(R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": {"svg": ")") +
                       c.svg + R"("}}]}]})";
    std::vector<std::string> problems;
    EXPECT_EQ(world.LoadSceneText(json, "Pics", "Pics.json", &problems), c.ok);
    if (!c.ok) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0].rfind("Pics.json: /objects/0/components/0/sprite/svg: ", 0), 0u) << problems[0];
      EXPECT_NE(problems[0].find("inside art/"), std::string::npos) << problems[0];
    }
  }
}

TEST_F(SpriteTest, ColourBindings) {
  Load(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer"}, {"type": "Image"}]},
    {"name": "Go", "components": [{"type": "PointerEvents", "pointerDownEvent": [
      {"target": "A", "component": "SpriteRenderer", "method": "SetColor", "arg": "#ff000080"},
      {"target": "A", "component": "Image", "method": "SetAlpha", "arg": 2.5},
      {"target": "A", "component": "Image", "method": "SetColor", "arg": "red"},
      {"target": "A", "component": "SpriteRenderer", "method": "SetEnabled", "arg": false}]}]}]})");
  // Invoked directly, so no finger or hit test is involved.
  world.Find("Go")->GetComponent<PointerEvents>()->pointerDownEvent.Invoke();
  auto* s = world.Find("A")->GetComponent<SpriteRenderer>();
  auto* img = world.Find("A")->GetComponent<Image>();
  // 0x80 is 128, so the alpha is 128 / 255, about 0.502.
  EXPECT_EQ(s->color, (Color{1, 0, 0, 128 / 255.0f}));
  // This binding stands after the refused "red", so a failed one doesn't stop those behind it.
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(img->color, (Color{1, 1, 1, 1}));  // alpha clamped to 1; "red" refused
  // The whole log is compared: the refused colour gives this one line and the clamped alpha gives
  // none.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "error Test/A:Image.SetColor: \"red\" is not a colour (expected #rrggbb or #rrggbbaa)"}));
}

}  // namespace
