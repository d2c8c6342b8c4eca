#pragma once
// A UI slider: a value between minValue and maxValue that a finger sets by
// pressing on the slider's rectangle and dragging along it. Every change fires
// onValueChanged with the new value; onRelease fires once when the finger that
// pressed it lifts (the place to store the value: once a drag, not every frame). fillRect (stretched up to the value) and
// handleRect (placed at the value) show it, when set: their anchors are moved
// along the slider's axis.
//
// Scene data: {"type": "Slider", "value": 0.5, "fillRect": "Slider/Fill",
//              "handleRect": "Slider/Handle", "onValueChanged": [...]}
#include <array>

#include "platform/engine/Engine.h"
#include "platform/view/RectTransform.h"

namespace engine {

class Slider : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  friend std::array<const char*, 4> EnumNames(Direction) {
    return {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"};
  }

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  ValueEvent<float> onValueChanged;
  SceneEvent onRelease;

  float value() const { return value_; }
  // Clamps to the range (and rounds with wholeNumbers), shows the value, then
  // fires onValueChanged, only when the value changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  // Sets the value from a screen pixel over the slider (a press or a drag):
  // the pixel's place along the slider's rectangle, clamped to its ends.
  void SetFromScreenPoint(Vec2 pixel);
  // The finger that pressed the slider lifted: fires onRelease.
  void Release();

  void Awake() override;
  static void Reflect(Reflector<Slider>& r);

 private:
  float Clean(float v) const;
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
