#pragma once
// The UI's graphics in drawing order, and which one a screen pixel hits.
#include <vector>

#include "platform/engine/World.h"
#include "platform/view/Canvas.h"
#include "platform/view/Graphic.h"

namespace engine {

// Enabled root canvases of one render mode on active objects: by sortingOrder,
// world canvases then farther (larger world z) first, then hierarchy order.
std::vector<Canvas*> CanvasesInDrawOrder(World& world, Canvas::RenderMode mode);
// The canvas's enabled graphics with a RectTransform, on active objects, back to
// front (hierarchy order: parents under children).
std::vector<Graphic*> GraphicsOf(Canvas* canvas);
// The same for all the screen canvases, back to front.
std::vector<Graphic*> GraphicsInDrawOrder(World& world);
// The front-most graphic that takes the pointer (raycastTarget) and contains the
// screen pixel, or nullptr: the screen canvases first, then the world canvases as
// the main camera sees them (when the pixel is in its viewport).
Graphic* RaycastUi(World& world, Vec2 pixel);

}  // namespace engine
