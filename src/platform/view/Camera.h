#pragma once
// An orthographic camera looking along +z from its object's position (its
// rotation turns the view). It sees orthographicSize world units above and below
// its centre, across its viewport.
//
// Screen points are pixels with the origin at the bottom-left corner of the
// screen, x right and y up (the pointer uses the same), plus a depth z: the
// distance in front of the camera along its view. A camera at z = -10 sees the
// z = 0 plane at depth 10.
//
// Scene data: {"type": "Camera", "orthographicSize": 5, "depth": 0,
//              "clearColor": [0, 0, 0, 1], "clearFlags": "solidColor", "rect": [0, 0, 1, 1]}
#include <array>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/Rect.h"
#include "platform/view/Xform2.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };
  friend std::array<const char*, 2> EnumNames(ClearFlags) { return {"solidColor", "nothing"}; }

  // Half the view's height in world units.
  float orthographicSize = 5;
  // Cameras draw in increasing depth; a later one draws over an earlier one.
  float depth = 0;
  // The viewport is cleared to this colour before the camera draws (solidColor).
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  // The normalised viewport: fractions of the screen, origin at the bottom left;
  // {0, 0, 1, 1} is the whole screen. Code may change it at run time.
  Rect rect{0, 0, 1, 1};

  // The viewport in pixels, clipped to the screen.
  Rect pixelRect() const;
  // Viewport width over height (1 when the viewport is empty).
  float aspect() const;
  // Screen pixels per world unit (0 when the viewport or the size is empty).
  float pixelsPerUnit() const;
  // World point -> (pixel x, pixel y, depth in front of the camera).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // (pixel x, pixel y, depth) -> the world point that far in front of the camera.
  // Points outside the viewport convert too (beyond its edges).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The x-y part of WorldToScreenPoint as a 2D map.
  Xform2 WorldToScreen() const;
  // Whether a screen pixel lies in this camera's viewport.
  bool InViewport(Vec2 pixel) const;

  // The enabled camera on an active object named "Main Camera" (the first one
  // enabled when there are several), or nullptr.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order: increasing depth,
  // equal depths in the order they were enabled.
  static std::vector<Camera*> allCameras();
  // Clears the whole screen to `color` now: meant for OnPreCull, before the camera
  // draws. Outside a draw-list build it does nothing.
  static void ClearRenderTarget(Color color);

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(Reflector<Camera>& r);
};

}  // namespace engine
