#pragma once
// The root of a UI. A Canvas below another canvas is laid out as a plain element
// of the outer one. Canvas units have y up.
//
// screenSpaceOverlay (the default): drawn over every camera, filling the screen.
// Its elements are laid out in canvas units, which scale to screen pixels: with
// scaleWithScreenSize the reference resolution is fitted to the screen by width
// (matchWidthOrHeight 0), by height (1) or between (log-blended); with
// constantPixelSize one unit is scaleFactor pixels. The origin is at the screen's
// centre, and the canvas object's own Transform does not move the canvas.
//
// worldSpace: a panel in the world. Canvas units are the canvas object's local
// units, so its Transform places, turns and scales it: a scale of 0.01 makes 100
// canvas units one world unit (and the elements' world positions are world
// positions, for colliders and animators on them). Its size is its
// RectTransform's sizeDelta around the pivot (referenceResolution without one).
// Every camera draws it among the sprites: by sortingOrder, then farther (larger
// world z) first, then sprites before canvases, then scene order. The pointer
// reaches it through the main camera, after the screen canvases in front.
//
// Scene data: {"type": "Canvas", "renderMode": "screenSpaceOverlay",
//              "referenceResolution": [540, 960], "matchWidthOrHeight": 0, "sortingOrder": 0}
//             {"type": "Canvas", "renderMode": "worldSpace", "sortingOrder": 2} with
//             {"type": "RectTransform", "sizeDelta": [500, 140]} and "scale": [0.01, 0.01, 1]
#include <array>

#include "platform/engine/Engine.h"
#include "platform/view/Rect.h"
#include "platform/view/Xform2.h"

namespace engine {

class Camera;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
  friend std::array<const char*, 2> EnumNames(RenderMode) { return {"screenSpaceOverlay", "worldSpace"}; }
  enum class ScaleMode { ScaleWithScreenSize, ConstantPixelSize };
  friend std::array<const char*, 2> EnumNames(ScaleMode) { return {"scaleWithScreenSize", "constantPixelSize"}; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{540, 960};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
  // Screen canvases draw (and take the pointer) in increasing order; later is in
  // front. Equal orders keep the hierarchy's order. World canvases sort with the
  // sprites' sortingOrder.
  int sortingOrder = 0;

  bool worldSpace() const { return renderMode == RenderMode::WorldSpace; }
  // Screen pixels per canvas unit of a screen canvas (1 when the settings make no sense).
  float scale() const;
  // The canvas's size in canvas units (a screen canvas: the screen's size over scale()).
  Vec2 size() const;
  // The canvas in its own units: a screen canvas centred on the origin, a world
  // canvas around its pivot.
  Rect rect() const;
  // From canvas units to screen pixels (origin bottom left); a world canvas through
  // `camera` (all zeros without one).
  Xform2 ToScreen(const Camera* camera) const;
  // The same through the main camera, which the pointer uses.
  Xform2 ToScreen() const;
  // Whether this is a root canvas (no Canvas on an ancestor).
  bool isRoot() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<Canvas>& r);
};

}  // namespace engine
