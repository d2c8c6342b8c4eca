#pragma once
// A UI text drawn inside its RectTransform's rectangle; it scales, turns and
// mirrors (a negative x or y scale) with its element, as a sprite does. Texts do
// not take the pointer unless raycastTarget is set in scene data, so a label over
// a world object does not hide it from presses.
//
// Scene data: {"type": "Text", "text": "Stage 1", "fontSize": 32,
//              "color": [0, 0, 0, 1], "alignment": "middleCenter", "font": ""}
#include <array>
#include <string>

#include "platform/view/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
  };
  friend std::array<const char*, 9> EnumNames(Alignment) {
    return {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
            "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
  }

  Text() { raycastTarget = false; }

  std::string text;
  // In canvas units (pixels at the canvas's reference resolution).
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
  std::string font;  // font file in assets/fonts/; empty: the default font

  // For event bindings.
  void SetText(std::string value) { text = std::move(value); }

  static void Reflect(Reflector<Text>& r);
};

}  // namespace engine
