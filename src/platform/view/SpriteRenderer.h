#pragma once
// Draws a sprite in the world at its object's placement, centred on the object.
// Lower sortingOrder draws first; equal orders keep the scene's order.
//
// Scene data: {"type": "SpriteRenderer", "shape": "rect", "size": [1, 2],
//              "color": [0.5, 0.3, 0.1, 1], "sortingOrder": 0}
// (the sprite's keys (shape, size, glyph, font, png, svg, corner, thickness) sit flat,
// or as one "sprite" record).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  // Multiplies the sprite's own colours; alpha 0 is invisible.
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  // For event bindings: "#rrggbb" or "#rrggbbaa"; other text is refused with an error line.
  void SetColor(std::string hex);
  // For event bindings: the colour's alpha, clamped to 0..1.
  void SetAlpha(float alpha);
  void SetSortingOrder(int order) { sortingOrder = order; }

  // A copy of the sprite at `local` (a point of the object's own frame, as a scratch
  // layer's stamps are), drawn with the sprite as one layer.
  void AddCopy(Vec2 local);
  // The copies so far (shared with the draw lists that show them), or null.
  const std::shared_ptr<std::vector<Vec2>>& copies() const { return copies_; }

  static void Reflect(Reflector<SpriteRenderer>& r);

 private:
  std::shared_ptr<std::vector<Vec2>> copies_;
};

}  // namespace engine
