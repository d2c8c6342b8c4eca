/*
 * Turns what can be touched into named outlines in screen pixels, and answers what lies under one
 * pixel. HitAreasOf takes UI rectangles through their own screen transform, then walks the scenes
 * and takes colliders through the main camera's. Circles become polygons and boxes become the hull
 * of their projected corners, so each area is a plain list of points. TouchedAt draws nothing from
 * those outlines: it asks the UI raycast first and the 2D colliders after it.
 */
#include "app/lib/HitAreas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/view/Camera.h"
#include "platform/view/Graphic.h"
#include "platform/view/RectTransform.h"
#include "platform/view/UiOrder.h"

namespace app {
namespace {
using engine::Vec2;
using engine::Vec3;
// Corners are 15 degrees apart and lie on the circle, so the polygon falls short of it by less
// than one percent of the radius.
constexpr int kCircleSides = 24;

std::vector<Vec2> Circle(Vec2 center, float radius) {
  std::vector<Vec2> out;
  for (int i = 0; i < kCircleSides; ++i) {
    float a = 2 * float(M_PI) * float(i) / kCircleSides;
    out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  return out;
}

// The convex hull of points (monotone chain), counter-clockwise.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // `t` protects the finished lower chain: the upper pass may not pop below it.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The upper pass ends on the starting point again, so the last entry is dropped.
  h.resize(k > 1 ? k - 1 : k);
  return h;
}

// A 2D collider's pieces: its body is at the object's world place and z turn.
void AddCollider2D(const engine::Collider2D& c, const engine::Xform2& toScreen, std::vector<host::HitArea>& out) {
  const engine::Transform* t = c.gameObject()->transform();
  Vec3 scale = t->lossyScale(), at = t->position();
  // Only turn and place are applied here, as the scale already went into AllShapes. At 90 degrees
  // the local point (1, 0) becomes (0, 1) before the position is added.
  float turn = t->eulerAngles().z * float(M_PI) / 180, cs = std::cos(turn), sn = std::sin(turn);
  std::vector<engine::ShapePiece> pieces;
  std::string error;
  // A collider whose shapes cannot be made adds no area; the error text is not passed on.
  if (!c.AllShapes({scale.x, scale.y}, &pieces, &error)) return;
  auto world = [&](Vec2 p) { return toScreen.Apply({at.x + cs * p.x - sn * p.y, at.y + sn * p.x + cs * p.y}); };
  // A collider of several pieces gives several areas, all with the same path as name.
  for (const engine::ShapePiece& piece : pieces) {
    host::HitArea area;
    area.kind = c.isTrigger() ? host::HitArea::Kind::Trigger : host::HitArea::Kind::Collider;
    area.name = c.gameObject()->Path();
    if (piece.circle) {
      for (Vec2 p : Circle(piece.center, piece.radius)) area.outline.push_back(world(p));
    } else {
      for (Vec2 p : piece.points) area.outline.push_back(world(p));
    }
    out.push_back(std::move(area));
  }
}

// A 3D volume as the camera sees it: the outline of the box's corners, or the sphere's disc.
void AddVolume(const engine::Collider& c, const engine::Xform2& toScreen, std::vector<host::HitArea>& out) {
  engine::Volume v = c.WorldVolume();
  host::HitArea area;
  area.kind = host::HitArea::Kind::Volume;
  area.name = c.gameObject()->Path();
  if (v.sphere) {
    for (Vec2 p : Circle({v.center.x, v.center.y}, v.radius)) area.outline.push_back(toScreen.Apply(p));
  } else {
    std::vector<Vec2> corners;
    for (int i = 0; i < 8; ++i) {
      Vec3 p = v.center;
      for (int axis = 0; axis < 3; ++axis) {
        // The three bits of `i` choose the corner: 5 is binary 101, so +x, -y, +z.
        float s = (i >> axis & 1) ? 1.0f : -1.0f;
        float h = axis == 0 ? v.half.x : axis == 1 ? v.half.y : v.half.z;
        p = p + v.axes[axis] * (s * h);
      }
      // Depth is dropped. A box seen face-on gives four points twice over, and the hull reduces
      // them to four.
      corners.push_back(toScreen.Apply({p.x, p.y}));
    }
    area.outline = Hull(corners);
  }
  out.push_back(std::move(area));
}
}  // namespace

std::vector<host::HitArea> HitAreasOf(engine::World& world) {
  std::vector<host::HitArea> out;
  // The UI, back to front as drawn; handed out front-most first.
  std::vector<engine::Graphic*> graphics = engine::ScreenGraphicsInDrawOrder(engine::RootCanvases(world));
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    engine::Graphic* g = *it;
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    engine::GameObject* handler = engine::HandlerObject(g->gameObject());
    auto* rect = g->gameObject()->GetComponent<engine::RectTransform>();
    // A graphic that takes the pointer but has no handler is not listed, though TouchedAt can
    // still name it.
    if (!handler || !rect) continue;
    engine::Rect r = rect->rect();
    engine::Xform2 toScreen = rect->ToScreen();
    host::HitArea area;
    area.kind = host::HitArea::Kind::Ui;
    // The area has the graphic's shape but the handler's name, so several graphics under one
    // button repeat that name.
    area.name = handler->Path();
    for (Vec2 p : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}})
      area.outline.push_back(toScreen.Apply(p));
    out.push_back(std::move(area));
  }
  engine::Camera* camera = engine::Camera::main();
  // The UI outlines did not need a camera, so they are still returned.
  if (!camera) return out;
  engine::Xform2 toScreen = camera->WorldToScreen();
  auto visit = [&](engine::GameObject* o) {
    for (const auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* c2 = dynamic_cast<engine::Collider2D*>(c.get())) AddCollider2D(*c2, toScreen, out);
      else if (auto* c3 = dynamic_cast<engine::Collider*>(c.get())) AddVolume(*c3, toScreen, out);
    }
    return true;
  };
  for (const auto& scene : world.scenes())
    for (engine::Transform* root : scene->roots()) root->gameObject()->Walk(false, visit);
  return out;
}

std::string TouchedAt(engine::World& world, engine::Vec2 pixel) {
  // A UI hit ends the search even without a handler, so an image covering a collider is reported
  // in the collider's place.
  if (engine::Graphic* g = engine::RaycastUi(world, pixel)) {
    engine::GameObject* handler = engine::HandlerObject(g->gameObject());
    return (handler ? handler : g->gameObject())->Path();
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return "";
  Vec3 at = camera->ScreenToWorldPoint({pixel.x, pixel.y, 0});
  engine::Collider2D* c = engine::ColliderAt(world, {at.x, at.y});
  return c ? c->gameObject()->Path() : "";
}

}  // namespace app
