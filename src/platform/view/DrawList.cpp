/*
 * Builds the frame's drawing commands from the world's sprites and canvases. World items are
 * gathered and sorted once, then each camera runs its pre-cull callbacks, adds its clear and emits
 * the items through its own map; screen canvases follow, over all cameras. While callbacks run,
 * ViewState points at the list being built, which is how a clear requested from a callback lands
 * ahead of that camera's own commands. Cameras are held as handles and looked up again, because
 * callbacks can run arbitrary component code.
 */
#include "platform/view/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/view/ViewState.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Screen.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/UiOrder.h"

namespace engine {
namespace {
// The negated test sends NaN to 0 as well.
float Clamp01(float v) { return !(v > 0) ? 0 : v > 1 ? 1 : v; }

Rect ScreenArea() { return {0, 0, float(Screen::width()), float(Screen::height())}; }

// Calls OnPreCull on the enabled components of the camera's object, with `list`
// recording. True if the camera is still there to draw afterwards.
bool PreCull(Handle camera, DrawList* list) {
  auto* cam = dynamic_cast<Camera*>(ObjectTable::Get().Find(camera));
  if (!cam || !cam->isActiveAndEnabled()) return false;
  // Handles are collected before any callback runs, since a callback may add or remove components
  // and so disturb the list being walked.
  std::vector<Handle> comps;
  for (const auto& comp : cam->gameObject()->components()) comps.push_back(comp->GetHandle());
  ViewState::Get().recording = list;
  for (Handle h : comps)
    if (auto* comp = dynamic_cast<Component*>(ObjectTable::Get().Find(h)); comp && comp->isActiveAndEnabled())
      comp->OnPreCull();
  // Ends recording, so Camera::ClearRenderTarget does nothing again once the callbacks are over.
  ViewState::Get().recording = nullptr;
  // The handle is looked up before cam is touched, because a callback may have destroyed the
  // camera.
  return ObjectTable::Get().Find(camera) && cam->isActiveAndEnabled();
}

std::vector<Handle> CameraHandles() {
  std::vector<Handle> out;
  for (Camera* c : Camera::allCameras()) out.push_back(c->GetHandle());
  return out;
}

std::vector<SpriteRenderer*> VisibleSprites(World& world) {
  std::vector<SpriteRenderer*> out;
  for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>())
    if (s->isActiveAndEnabled() && s->color.a > 0 && s->sprite.visible()) out.push_back(s);
  return out;
}

// A sprite or a world canvas, as the cameras draw them.
struct WorldItem {
  int order;
  float z;
  SpriteRenderer* sprite;  // or else:
  Canvas* canvas;
  std::vector<Graphic*> graphics;
};

// By sortingOrder, then farther first, then sprites before canvases, then scene order.
std::vector<WorldItem> WorldInOrder(World& world, const std::vector<Canvas*>& canvases) {
  std::vector<WorldItem> out;
  for (SpriteRenderer* s : VisibleSprites(world))
    out.push_back({s->sortingOrder, s->transform()->position().z, s, nullptr, {}});
  for (Canvas* c : InDrawOrder(canvases, Canvas::RenderMode::WorldSpace))
    out.push_back({c->sortingOrder, c->transform()->position().z, nullptr, c, GraphicsOf(c)});
  // With equal orders, z = 5 comes before z = 0 and is painted under it. The sort is stable, so
  // full ties keep the scene order in which the items were gathered.
  std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sprite && !b.sprite;
  });
  return out;
}

DrawCommand SpriteCommand(const Camera& cam, const SpriteRenderer& s) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Sprite;
  d.clip = cam.pixelRect();
  d.color = s.color;
  d.local = {-s.sprite.size.x / 2, -s.sprite.size.y / 2, s.sprite.size.x, s.sprite.size.y};
  // Being the rightmost factor, the flip acts first, in the sprite's own units. The local box is
  // centred on the origin, so the sprite mirrors in place.
  Xform2 flip{s.flipX ? -1.0f : 1.0f, 0, 0, s.flipY ? -1.0f : 1.0f, 0, 0};
  d.toScreen = cam.WorldToScreen() * Xform2::FromAffine(s.transform()->World()) * flip;
  d.sprite = s.sprite;
  d.source = s.gameObject()->GetHandle();
  if (const auto& copies = s.copies()) {
    d.copies = copies;
    // The points are shared rather than copied, so the count records how many there were when the
    // command was built.
    d.copyCount = copies->size();
    // toScreen already holds the flip, so the same signs cancel it for the copies: with flipX a
    // point at x = 3 becomes -3 in local units, and the map turns it back to 3.
    d.copyAxes = {flip.a, flip.d};
  }
  return d;
}

// A screen canvas's graphic (no camera) or a world canvas's through `cam`.
DrawCommand UiCommand(const Graphic& g, const Camera* cam) {
  // Used without a null test: a graphic that reaches this point must have a RectTransform on its
  // object.
  const RectTransform* rt = g.gameObject()->GetComponent<RectTransform>();
  DrawCommand d;
  d.clip = cam ? cam->pixelRect() : ScreenArea();
  d.color = g.color;
  d.local = rt->rect();
  d.toScreen = rt->ToScreen(cam);
  d.source = g.gameObject()->GetHandle();
  if (auto* img = dynamic_cast<const Image*>(&g)) {
    d.kind = DrawCommand::Kind::Sprite;
    d.sprite = img->sprite;
    d.fillMethod = img->fillMethod;
    d.fillAmount = Clamp01(img->fillAmount);
    d.fillReverse = img->fillReverse;
  } else if (auto* txt = dynamic_cast<const Text*>(&g)) {
    d.kind = DrawCommand::Kind::Text;
    d.text = txt->text;
    d.font = txt->font;
    d.alignment = txt->alignment;
    // The determinant is the map's area scale and its root the length scale: a uniform scale of 2
    // gives 4, so font size 20 becomes 40 pixels. The absolute value covers mirrored maps, whose
    // determinant is negative.
    float det = d.toScreen.a * d.toScreen.d - d.toScreen.b * d.toScreen.c;
    d.fontPixels = float(txt->fontSize) * std::sqrt(std::fabs(det));
  }
  return d;
}

// An element showing an opaque plain shape, as a card's face is.
bool OpaqueFace(const GameObject* o) {
  const auto* img = o->GetComponent<Image>();
  return img && img->isActiveAndEnabled() && img->sprite.kind() == Sprite::Kind::Shape && img->sprite.visible() &&
         img->color.a >= 1 && img->fillAmount >= 1;
}

// The outermost element at or above `o`, below its canvas, with an opaque face.
Handle CardOf(const GameObject* o, std::unordered_map<const GameObject*, Handle>& known) {
  // Answers are remembered per object, empty ones too, so siblings do not climb the same ancestors
  // again.
  if (auto it = known.find(o); it != known.end()) return it->second;
  Handle card;
  const Transform* parent = o->transform()->parent();
  if (parent && !parent->gameObject()->GetComponent<Canvas>()) card = CardOf(parent->gameObject(), known);
  // The object's own face counts only when no ancestor supplied a card, which makes the outermost
  // one win.
  if (!card && OpaqueFace(o)) card = o->GetHandle();
  known.emplace(o, card);
  return card;
}

// Leaves out commands that would paint nothing. A Graphic that is neither Image nor Text is not
// drawn.
bool Drawable(const Graphic& g) {
  if (g.color.a <= 0) return false;
  if (auto* img = dynamic_cast<const Image*>(&g)) return img->sprite.visible() && img->fillAmount > 0;
  if (auto* txt = dynamic_cast<const Text*>(&g)) return !txt->text.empty();
  return false;
}
}  // namespace

void DrawList::Clear(Rect area, Color color) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Clear;
  d.clip = area;
  d.color = color;
  commands.push_back(std::move(d));
}

DrawList* DrawList::Recording() { return ViewState::Get().recording; }

void RunPreCull(World&) {
  // With a null list, clears requested by the callbacks are dropped while the callbacks themselves
  // still run.
  for (Handle h : CameraHandles()) PreCull(h, nullptr);
}

DrawList BuildDrawList(World& world) {
  DrawList list;
  std::vector<Canvas*> canvases = RootCanvases(world);
  std::vector<WorldItem> items = WorldInOrder(world, canvases);
  for (Handle h : CameraHandles()) {
    if (!PreCull(h, &list)) continue;
    auto* cam = static_cast<Camera*>(ObjectTable::Get().Find(h));
    // Added after the callbacks, so a whole-screen clear from OnPreCull cannot wipe out this
    // viewport's colour.
    if (cam->clearFlags == Camera::ClearFlags::SolidColor) list.Clear(cam->pixelRect(), cam->clearColor);
    for (const WorldItem& item : items) {
      if (item.sprite) {
        // Tested again for each camera, as a callback may have disabled the sprite since the items
        // were gathered.
        if (item.sprite->isActiveAndEnabled()) list.commands.push_back(SpriteCommand(*cam, *item.sprite));
        continue;
      }
      if (!item.canvas->isActiveAndEnabled()) continue;
      for (Graphic* g : item.graphics)
        if (g->isActiveAndEnabled() && Drawable(*g)) list.commands.push_back(UiCommand(*g, cam));
    }
  }
  // Lives for one build only, so a changed hierarchy or face is seen in the next list.
  std::unordered_map<const GameObject*, Handle> cards;
  for (Graphic* g : ScreenGraphicsInDrawOrder(canvases))
    if (Drawable(*g)) {
      list.commands.push_back(UiCommand(*g, nullptr));
      list.commands.back().card = CardOf(g->gameObject(), cards);
    }
  return list;
}

}  // namespace engine
