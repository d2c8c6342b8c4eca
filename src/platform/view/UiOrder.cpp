#include "platform/view/UiOrder.h"

#include <algorithm>

#include "platform/view/Canvas.h"
#include "platform/view/RectTransform.h"

namespace engine {

std::vector<Canvas*> CanvasesInDrawOrder(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> GraphicsInDrawOrder(World& world) {
  std::vector<Graphic*> out;
  for (Canvas* c : CanvasesInDrawOrder(world)) {
    c->gameObject()->Walk(false, [&](GameObject* o) {
      if (!o->GetComponent<RectTransform>()) return true;
      for (const auto& comp : o->components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled()) out.push_back(g);
      return true;
    });
  }
  return out;
}

Graphic* RaycastUi(World& world, Vec2 pixel) {
  std::vector<Graphic*> all = GraphicsInDrawOrder(world);
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (!(*it)->raycastTarget) continue;
    if ((*it)->gameObject()->GetComponent<RectTransform>()->ContainsScreenPoint(pixel)) return *it;
  }
  return nullptr;
}

}  // namespace engine
