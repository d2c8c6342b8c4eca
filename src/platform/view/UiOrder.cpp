/*
 * Puts canvases and their graphics in drawing order and finds the graphic under a pixel.
 * RootCanvases yields hierarchy order, InDrawOrder picks one render mode and sorts it, and
 * GraphicsOf lists each canvas's graphics back to front. RaycastUi runs these same steps and
 * searches the result from the front, so what is hit agrees with what is drawn on top.
 */
#include "platform/view/UiOrder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/view/ViewState.h"
#include "platform/view/Camera.h"
#include "platform/view/RectTransform.h"

namespace engine {

namespace {
// Where objects come in the world's hierarchy order: the scene (in load order, the
// persistent scene last), then the sibling index at every level from the root.
// Each list of siblings met is numbered once, so many canvases side by side cost
// one pass over their siblings, not one each.
class HierarchyPlaces {
 public:
  explicit HierarchyPlaces(World& world) : world_(world) {}
  std::vector<int> Of(GameObject* o) {
    std::vector<int> place;
    for (Transform* t = o->transform(); t; t = t->parent()) place.push_back(IndexOf(t));
    const auto& scenes = world_.scenes();
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == o->scene(); });
    place.push_back(int(it - scenes.begin()));
    // Places are gathered from the object upwards. Child 0 of root 2 in scene 1 gives 0, 2, 1,
    // reversed to 1, 2, 0; its parent's 1, 2 is a prefix and so sorts before it.
    std::reverse(place.begin(), place.end());
    return place;
  }

 private:
  int IndexOf(Transform* t) {
    const std::vector<Transform*>& siblings = t->parent() ? t->parent()->children() : t->gameObject()->scene()->roots();
    // Short lists are searched directly; only from 8 siblings on is a numbering table built.
    if (siblings.size() < 8) return int(std::find(siblings.begin(), siblings.end(), t) - siblings.begin());
    // The key is the address of the sibling list, so the hierarchy must not change while this
    // object is in use.
    auto [it, added] = numbered_.try_emplace(&siblings);
    if (added)
      for (size_t i = 0; i < siblings.size(); ++i) it->second.emplace(siblings[i], int(i));
    return it->second[t];
  }
  World& world_;
  std::unordered_map<const void*, std::unordered_map<const Transform*, int>> numbered_;
};

constexpr size_t kSortedUpTo = 64;

// The object's first enabled canvas, in component order, if it is a root.
Canvas* RootCanvasOf(GameObject* o) {
  for (const auto& comp : o->components())
    if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->isActiveAndEnabled()) return c->isRoot() ? c : nullptr;
  return nullptr;
}
}  // namespace

std::vector<Canvas*> RootCanvases(World& world) {
  auto& all = ViewState::Of(world).canvases;
  // Dead references must go first: the loop below dereferences every entry unchecked.
  std::erase_if(all, [](const Ref<Canvas>& r) { return !r; });
  std::vector<Canvas*> out;
  // Hundreds of canvas objects: one walk of the hierarchy puts them in order.
  if (all.size() > kSortedUpTo) {
    GameObject* last = nullptr;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
      // Compares with the previous object only, so this counts on canvases of one object coming
      // one after another.
      if (c->gameObject() == last) continue;
      last = c->gameObject();
      if (Canvas* root = RootCanvasOf(last)) out.push_back(root);
    }
    return out;
  }
  std::unordered_set<GameObject*> seen;
  HierarchyPlaces places(world);
  std::vector<std::pair<std::vector<int>, Canvas*>> found;
  for (const Ref<Canvas>& r : all) {
    GameObject* o = r.Get()->gameObject();
    // An object with two canvases is in the index twice but must yield its root once.
    if (!seen.insert(o).second) continue;
    if (Canvas* c = RootCanvasOf(o)) found.push_back({places.Of(o), c});
  }
  // Each object appears once, so no two places are equal and a plain sort is enough.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

std::vector<Canvas*> InDrawOrder(const std::vector<Canvas*>& roots, Canvas::RenderMode mode) {
  std::vector<Canvas*> out;
  for (Canvas* c : roots)
    if (c->renderMode == mode && c->isActiveAndEnabled()) out.push_back(c);
  bool byDepth = mode == Canvas::RenderMode::WorldSpace;
  // The stable sort keeps hierarchy order among ties. With equal sortingOrder, a world canvas at z
  // 5 comes before one at z 2 and is drawn under it.
  std::stable_sort(out.begin(), out.end(), [byDepth](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return byDepth && a->transform()->position().z > b->transform()->position().z;
  });
  return out;
}

std::vector<Graphic*> GraphicsOf(Canvas* canvas) {
  std::vector<Graphic*> out;
  canvas->gameObject()->Walk(false, [&](GameObject* o) {
    // FrontHit uses the RectTransform without a null check, so objects lacking one must be left
    // out here.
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
  // Walks from the end because the last drawn graphic lies on top.
  for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
    if (!(*it)->raycastTarget) continue;
    if ((*it)->gameObject()->GetComponent<RectTransform>()->ContainsScreenPoint(pixel)) return *it;
  }
  return nullptr;
}
}  // namespace

Graphic* RaycastUi(World& world, Vec2 pixel) {
  std::vector<Canvas*> roots = RootCanvases(world);
  // Any hit on a screen canvas wins, whatever the sortingOrder of the world canvases.
  if (Graphic* hit = FrontHit(ScreenGraphicsInDrawOrder(roots), pixel)) return hit;
  Camera* cam = Camera::main();
  if (!cam || !cam->InViewport(pixel)) return nullptr;
  std::vector<Canvas*> canvases = InDrawOrder(roots, Canvas::RenderMode::WorldSpace);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* hit = FrontHit(GraphicsOf(*it), pixel)) return hit;
  return nullptr;
}

}  // namespace engine
