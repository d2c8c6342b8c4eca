#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas units (y up).
// The anchors are fractions of the parent's rectangle; the element's size is the
// anchors' span plus sizeDelta; its pivot sits at the anchors' reference point
// (the point of the anchor box at the pivot's fractions) plus anchoredPosition.
//
// The object's Transform carries that placement: its local position is the pivot
// relative to the parent's pivot, so moving, scaling or turning the Transform
// moves the element; its scale and rotation act about the pivot, on the element
// and its children alike, in drawing and in hit testing (a negative scale mirrors). When the parent's rectangle changes (another screen size, a
// parent resized) the local position follows, keeping anchoredPosition.
// A parent without a RectTransform passes its own parent's rectangle through; the
// canvas object's rectangle is the canvas.
//
// Scene data: {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
//              "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}
// Without "anchoredPosition" the Transform's "position" x, y serve as it. From the
// first layout on (when the element wakes) the local position is the pivot's.
#include "platform/engine/Engine.h"
#include "platform/view/Rect.h"
#include "platform/view/Xform2.h"

namespace engine {

class Camera;
class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // The pivot's offset from the anchors' reference point.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // The element's current rectangle in its own units, relative to its pivot
  // (x, y is the lower-left corner).
  Rect rect() const;
  Vec2 size() const {
    Rect r = rect();
    return {r.width, r.height};
  }
  // Changes sizeDelta so the rectangle gets this width and height (anchors and
  // pivot position kept).
  void SetSize(Vec2 size);
  void SetSizeX(float width) { SetSize({width, size().y}); }
  void SetSizeY(float height) { SetSize({size().x, height}); }

  // The root canvas this element is drawn on, or nullptr outside any canvas.
  Canvas* canvas() const;
  // From the element's own units to screen pixels (origin bottom left); on a
  // world canvas through `camera` (all zeros without one).
  Xform2 ToScreen(const Camera* camera) const;
  // The same through the main camera, which the pointer uses.
  Xform2 ToScreen() const;
  // The rectangle on screen in pixels (its bounding box when turned).
  Rect screenRect() const;
  // Whether a screen pixel falls inside the (possibly turned, scaled or mirrored) rectangle.
  bool ContainsScreenPoint(Vec2 pixel) const;

  void Awake() override;
  static void Reflect(Reflector<RectTransform>& r);

 private:
  friend Rect LayoutRect(const GameObject* object);
  // The pivot's place when anchoredPosition is 0: in the parent's units,
  // relative to the parent's pivot.
  Vec2 AnchorReference() const;
  // Moves the local position along when the anchor reference moved (ancestors first).
  void SyncLayout() const;

  Vec2 anchoredData_{kUnset, kUnset};  // "anchoredPosition" from scene data
  mutable Vec2 lastReference_;
  mutable bool synced_ = false;
  static constexpr float kUnset = -3.0e38f;
};

// The layout rectangle of any object in a UI, in its own units: a RectTransform's
// rect, a canvas object's canvas, or for a plain object its parent's rectangle.
// Empty outside a canvas.
Rect LayoutRect(const GameObject* object);

}  // namespace engine
