#pragma once
// The UI's graphics in drawing order, and which one a screen pixel hits.
#include <vector>

#include "platform/engine/World.h"
#include "platform/view/Graphic.h"

namespace engine {

class Canvas;

// Enabled root canvases on active objects: by sortingOrder, then hierarchy order.
std::vector<Canvas*> CanvasesInDrawOrder(World& world);
// Enabled graphics with a RectTransform, on active objects under those canvases,
// back to front.
std::vector<Graphic*> GraphicsInDrawOrder(World& world);
// The front-most graphic that takes the pointer (raycastTarget) and contains the
// screen pixel, or nullptr.
Graphic* RaycastUi(World& world, Vec2 pixel);

}  // namespace engine
