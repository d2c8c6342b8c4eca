/*
 * Puts canvases and their graphics into one back-to-front order and searches it backwards for
 * pointer hits, so what is drawn last is hit first. RootCanvases supplies the list that
 * InDrawOrder filters and sorts, and GraphicsOf expands each canvas.
 */
#include "platform/view/UiOrder.h"

#include <algorithm>

#include "platform/view/Camera.h"
#include "platform/view/RectTransform.h"

namespace engine {

std::vector<Canvas*> RootCanvases(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
  return out;
}

std::vector<Canvas*> InDrawOrder(const std::vector<Canvas*>& roots, Canvas::RenderMode mode) {
  std::vector<Canvas*> out;
  for (Canvas* c : roots)
    if (c->renderMode == mode && c->isActiveAndEnabled()) out.push_back(c);
  bool byDepth = mode == Canvas::RenderMode::WorldSpace;
  // The sort must be stable, so that ties keep hierarchy order.
  std::stable_sort(out.begin(), out.end(), [byDepth](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // On equal sortingOrder, a world canvas at z 5 comes before one at z 2 and is covered by it.
    return byDepth && a->transform()->position().z > b->transform()->position().z;
  });
  return out;
}

std::vector<Graphic*> GraphicsOf(Canvas* canvas) {
  std::vector<Graphic*> out;
  canvas->gameObject()->Walk(false, [&](GameObject* o) {
    // FrontHit uses the RectTransform without a null check, so graphics lacking one must stay out
    // of the list.
    if (!o->GetComponent<RectTransform>()) return true;
    for (const auto& comp : o->components())
      if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled()) out.push_back(g);
    return true;
  });
  return out;
}

std::vector<Graphic*> ScreenGraphicsInDrawOrder(const std::vector<Canvas*>& roots) {
  std::vector<Graphic*> out;
  for (Canvas* c : InDrawOrder(roots, Canvas::RenderMode::ScreenSpaceOverlay)) {
    std::vector<Graphic*> some = GraphicsOf(c);
    out.insert(out.end(), some.begin(), some.end());
  }
  return out;
}

namespace {
Graphic* FrontHit(const std::vector<Graphic*>& backToFront, Vec2 pixel) {
  for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
    if (!(*it)->raycastTarget) continue;
    if ((*it)->gameObject()->GetComponent<RectTransform>()->ContainsScreenPoint(pixel)) return *it;
  }
  return nullptr;
}
}  // namespace

Graphic* RaycastUi(World& world, Vec2 pixel) {
  std::vector<Canvas*> roots = RootCanvases(world);
  // Overlay canvases are tried before the camera is looked up, so they can be hit without a main
  // camera or outside its viewport.
  if (Graphic* hit = FrontHit(ScreenGraphicsInDrawOrder(roots), pixel)) return hit;
  Camera* cam = Camera::main();
  if (!cam || !cam->InViewport(pixel)) return nullptr;
  std::vector<Canvas*> canvases = InDrawOrder(roots, Canvas::RenderMode::WorldSpace);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* hit = FrontHit(GraphicsOf(*it), pixel)) return hit;
  return nullptr;
}

}  // namespace engine
