// Sliders: a press and a drag along the slider set its value, and the value
// reaches bindings that take a float.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/view/Slider.h"
#include "platform/view/ViewTestSupport.h"

namespace {
using namespace engine;

// A binding target taking the slider's value.
class VolumeProbe : public Component {
 public:
  std::vector<float> seen;
  int released = 0;
  void Set(float v) { seen.push_back(v); }
  void Released() { ++released; }
  static void Reflect(Reflector<VolumeProbe>& r) {
    r.Base<Component>();
    r.Method("Set", &VolumeProbe::Set);
    r.Method("Released", &VolumeProbe::Released);
  }
};

class SliderTest : public viewtest::ViewTest {
 protected:
  SliderTest() {
    TypeRegistry::Get().Register<VolumeProbe>();
    // The slider spans pixels x 170..370 at y 480; its handle sits inside it.
    Load(R"({"objects": [
      {"name": "Sink", "components": [{"type": "VolumeProbe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Image"},
          {"type": "Slider", "value": 0.25, "fillRect": "Canvas/Volume/Fill", "handleRect": "Canvas/Volume/Handle",
           "onValueChanged": [{"target": "Sink", "component": "VolumeProbe", "method": "Set"}],
           "onRelease": [{"target": "Sink", "component": "VolumeProbe", "method": "Released"}]}],
         "children": [
          {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
            "sizeDelta": [0, 0]}, {"type": "Image"}]},
          {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 40]}, {"type": "Image"}]}]}]}]})");
    slider = world.Find("Canvas/Volume")->GetComponent<Slider>();
    probe = world.Find("Sink")->GetComponent<VolumeProbe>();
  }
  void Finger(bool pressed, float x) {
    world.GetSystem<InputSystem>()->next().fingers[0] = {pressed, {x, 480}};
    Frames(1);
  }
  Slider* slider = nullptr;
  VolumeProbe* probe = nullptr;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndPassItOn) {
  // Loading shows the value without an event.
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_TRUE(probe->seen.empty());
  EXPECT_EQ(world.Find("Canvas/Volume/Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
  Finger(true, 195);   // a press on the handle's side of the bar
  Finger(true, 320);   // a drag along it
  Finger(true, 320);   // holding still changes nothing
  Finger(true, 500);   // beyond the end: clamped
  EXPECT_EQ(probe->released, 0);
  Finger(false, 500);
  EXPECT_EQ(probe->released, 1);  // once, when the finger lifts: where the value is stored
  Finger(false, 200);  // a released finger does nothing
  EXPECT_EQ(probe->released, 1);
  EXPECT_EQ(probe->seen, (std::vector<float>{0.125f, 0.75f, 1.0f}));
  EXPECT_EQ(world.Find("Canvas/Volume/Handle")->GetComponent<RectTransform>()->anchorMin.x, 1.0f);
  EXPECT_EQ(world.Find("Canvas/Volume/Handle")->GetComponent<RectTransform>()->screenRect().center().x, 370);
}

TEST_F(SliderTest, SetValueClampsRoundsAndFiresOnlyOnChange) {
  slider->SetValue(0.25f);  // unchanged
  slider->SetValue(7);
  slider->wholeNumbers = true;
  slider->maxValue = 10;
  slider->SetValue(3.6f);
  slider->SetValueWithoutNotify(5);
  slider->interactable = false;
  Finger(true, 170);
  EXPECT_EQ(probe->seen, (std::vector<float>{1, 4}));
  EXPECT_EQ(slider->value(), 5);
  EXPECT_EQ(slider->normalizedValue(), 0.5f);
}

}  // namespace
