#pragma once
// The UI's graphics in drawing order, and which one a screen pixel hits.
#include <vector>

#include "platform/engine/World.h"
#include "platform/view/Canvas.h"
#include "platform/view/Graphic.h"

namespace engine {

// Enabled root canvases on active objects, screen and world ones, in hierarchy
// order; of several on one object only the first enabled one counts. Found from
// the world's index of enabled canvases, not by walking the objects.
std::vector<Canvas*> RootCanvases(World& world);
// Those of one render mode still enabled, in drawing order: by sortingOrder, world canvases then
// farther (larger world z) first, then hierarchy order.
std::vector<Canvas*> InDrawOrder(const std::vector<Canvas*>& roots, Canvas::RenderMode mode);
// The canvas's enabled graphics with a RectTransform, on active objects, back to
// front (hierarchy order: parents under children).
std::vector<Graphic*> GraphicsOf(Canvas* canvas);
// The graphics of all the screen canvases among `roots`, back to front.
std::vector<Graphic*> ScreenGraphicsInDrawOrder(const std::vector<Canvas*>& roots);
// The front-most graphic that takes the pointer (raycastTarget) and contains the
// screen pixel, or nullptr: the screen canvases first, then the world canvases as
// the main camera sees them (when the pixel is in its viewport).
Graphic* RaycastUi(World& world, Vec2 pixel);

}  // namespace engine
