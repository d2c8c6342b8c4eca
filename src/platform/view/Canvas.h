#pragma once
// The root of a UI: drawn over every camera, filling the screen. Its elements are
// laid out in canvas units, which scale to screen pixels: with scaleWithScreenSize
// the reference resolution is fitted to the screen by width (matchWidthOrHeight 0),
// by height (1) or between (log-blended); with constantPixelSize one unit is
// scaleFactor pixels. Canvas units have y up and the origin at the screen's centre.
// The canvas object's own Transform does not move the canvas. A Canvas below
// another canvas is laid out as a plain element of the outer one.
//
// Scene data: {"type": "Canvas", "referenceResolution": [540, 960],
//              "matchWidthOrHeight": 0, "sortingOrder": 0}
#include <array>

#include "platform/engine/Engine.h"
#include "platform/view/Rect.h"
#include "platform/view/Xform2.h"

namespace engine {

class Canvas : public Component {
 public:
  enum class ScaleMode { ScaleWithScreenSize, ConstantPixelSize };
  friend std::array<const char*, 2> EnumNames(ScaleMode) { return {"scaleWithScreenSize", "constantPixelSize"}; }

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{540, 960};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
  // Canvases draw (and take the pointer) in increasing order; later is in front.
  // Equal orders keep the hierarchy's order.
  int sortingOrder = 0;

  // Screen pixels per canvas unit (1 when the settings make no sense).
  float scale() const;
  // The canvas's size in canvas units (the screen's size over scale()).
  Vec2 size() const;
  // The canvas in its own units: centred on the origin.
  Rect rect() const;
  // From canvas units to screen pixels (origin bottom left).
  Xform2 ToScreen() const;
  // Whether this is a root canvas (no Canvas on an ancestor).
  bool isRoot() const;

  static void Reflect(Reflector<Canvas>& r);
};

}  // namespace engine
