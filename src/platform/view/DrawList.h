#pragma once
// The draw list: everything a renderer needs to draw one frame, in drawing order.
// Pixels have the origin at the bottom-left corner of the screen, x right and y
// up (a window renderer flips y: windowY = Screen::height() - y).
//
// Order: cameras by increasing depth; for each, the clears its object's
// OnPreCull asked for, its own viewport clear, then the world's sprites and
// world-space canvases by sortingOrder, equal orders farther (larger world z)
// first, then sprites before canvases, then scene order (scenes in load order,
// then the persistent scene; each in hierarchy order). Then the screen canvases
// over all cameras by sortingOrder, equal orders in hierarchy order. Inside a
// canvas its elements come in hierarchy order (parents under children).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/view/Image.h"
#include "platform/view/Rect.h"
#include "platform/view/Sprite.h"
#include "platform/view/Text.h"
#include "platform/view/Xform2.h"

namespace engine {

struct DrawCommand {
  enum class Kind { Clear, Sprite, Text };
  Kind kind = Kind::Sprite;
  // Clear: the pixel area filled with `color`. Sprite, Text: the pixel area
  // drawing is kept inside (the camera's viewport, or the whole screen for a
  // screen canvas).
  Rect clip;
  Color color;
  // Sprite, Text: the box drawn, in the owner's units (world units centred on the
  // object for a sprite renderer, the element's rectangle for UI), and the map
  // from those units to pixels. A sprite renderer's flips are in the map, and so
  // are a UI element's scale and turn (texts turn and mirror with it).
  Rect local;
  Xform2 toScreen;
  // Sprite.
  Sprite sprite;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1
  bool fillReverse = false;
  // Sprite: the same sprite again at each of the first `copyCount` points of the
  // owner's frame (a scratch layer's stamps), drawn as one layer over the sprite;
  // a point p is at (p.x * copyAxes.x, p.y * copyAxes.y) in the units of `local`.
  std::shared_ptr<const std::vector<Vec2>> copies;
  size_t copyCount = 0;
  Vec2 copyAxes{1, 1};
  // Text.
  std::string text;
  float fontPixels = 0;  // the text's size on screen
  Text::Alignment alignment = Text::Alignment::UpperLeft;
  std::string font;
  // The object that asked for the command.
  Handle source;
  // A screen canvas's element inside a card (the outermost element above it, or
  // itself, that shows an opaque plain image): the card's handle. A card's
  // commands come one after another, the card's own image first; a renderer may
  // draw them as one picture while none of them changes.
  Handle card;

  // Equal commands draw the same pixels (a renderer redraws only what differs).
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
  std::vector<DrawCommand> commands;

  void Clear(Rect area, Color color);
  // The list being built right now (Camera::ClearRenderTarget adds to it), or nullptr.
  static DrawList* Recording();
};

// Runs every camera's pre-cull moment (OnPreCull on the enabled components of
// the camera's object, cameras in drawing order) and builds the frame's list.
DrawList BuildDrawList(World& world);
// Only the pre-cull moments: what a frame does when nobody draws.
void RunPreCull(World& world);

}  // namespace engine
