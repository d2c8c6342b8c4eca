/*
 * Finds plain images that would swallow presses meant for 2D colliders by rebuilding a cut-down
 * copy of the scene and probing it. The parsed scene is turned back into JSON holding just the
 * parts that matter for layout and hits, and a scratch world loads that text. The middle of each
 * live collider is then projected through the main camera and raycast against the UI. Object names
 * and nesting are kept in the copy, so a hit there can be traced by path to its place in the real
 * file.
 */
#include "app/lib/HiddenColliders.h"

#include <nlohmann/json.hpp>

#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "platform/view/Button.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/PointerEvents.h"
#include "platform/view/RectTransform.h"
#include "platform/view/RegisterView.h"
#include "platform/view/Slider.h"
#include "platform/view/UiOrder.h"

namespace app {
namespace {
using nlohmann::json;
using engine::TypeOf;

bool Any(const engine::SceneData& data, const engine::TypeInfo& type) {
  for (const engine::ObjectData& o : data.objects)
    for (const engine::ComponentData& c : o.components)
      if (c.type->IsA(type)) return true;
  return false;
}

// What of a component the layout needs: all of a camera, canvas, rect or
// collider (none refers to another object); of an image whether it takes the
// pointer; of a pointer handler only that it is there.
json Kept(const engine::ComponentData& c) {
  // A null result tells Object to leave the component out. Components that pass carry their type
  // name and enabled flag at least.
  const engine::TypeInfo& t = *c.type;
  json out = {{"type", t.name}, {"enabled", c.enabled}};
  if (t.IsA(TypeOf<engine::Camera>()) || t.IsA(TypeOf<engine::Canvas>()) || t.IsA(TypeOf<engine::RectTransform>()) ||
      t.IsA(TypeOf<engine::Collider2D>())) {
    // The whole node replaces the small object built above, so the enabled flag has to be written
    // again.
    out = *c.node;
    out["enabled"] = c.enabled;
  } else if (t.IsA(TypeOf<engine::Image>())) {
    // Copied only when the file has it; otherwise the loaded Image keeps its own default.
    if (c.node->contains("raycastTarget")) out["raycastTarget"] = (*c.node)["raycastTarget"];
  } else if (!t.IsA(TypeOf<engine::Button>()) && !t.IsA(TypeOf<engine::Slider>()) &&
             !t.IsA(TypeOf<engine::PointerEvents>())) {
    return nullptr;
  }
  return out;
}

// Children are indexes into the same flat object list, so this recurses through them. Objects with
// no kept components stay too, since their transforms and names still shape the layout and the
// paths.
json Object(const engine::SceneData& data, int i) {
  const engine::ObjectData& o = data.objects[size_t(i)];
  json components = json::array(), children = json::array();
  for (const engine::ComponentData& c : o.components)
    if (json k = Kept(c); !k.is_null()) components.push_back(std::move(k));
  for (int child : o.children) children.push_back(Object(data, child));
  return {{"name", o.name},
          {"active", o.active},
          {"position", {o.position.x, o.position.y, o.position.z}},
          {"rotation", {o.rotation.x, o.rotation.y, o.rotation.z}},
          {"scale", {o.scale.x, o.scale.y, o.scale.z}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

// The Image's place in the file, for the warning line.
std::string ImagePointer(const engine::SceneData& data, const std::string& path) {
  // A path that is not found gives an empty pointer. An object without an Image gives its own
  // pointer instead.
  int i = data.FindPath(path);
  if (i < 0) return "";
  for (const engine::ComponentData& c : data.objects[size_t(i)].components)
    if (c.type->IsA(TypeOf<engine::Image>())) return c.pointer;
  return data.objects[size_t(i)].pointer;
}

// "Canvas/Panel" for an object of the scratch scene (the scene's name left out).
std::string PathInScene(engine::GameObject* o) {
  // "Layout/Canvas/Panel" has its first slash at 6, so the text from 7 on is "Canvas/Panel".
  // Without a slash, npos + 1 wraps to 0 and the whole text is returned.
  std::string full = o->Path();
  return full.substr(full.find('/') + 1);
}
}  // namespace

void CheckHiddenColliders(const engine::SceneData& data, std::vector<std::string>& out) {
  // Without at least one collider and one image nothing can be covered, so the scratch world is
  // not built.
  if (data.isTemplate || !Any(data, TypeOf<engine::Collider2D>()) || !Any(data, TypeOf<engine::Image>())) return;
  json layout = {{"objects", json::array()}};
  for (int root : data.roots) layout["objects"].push_back(Object(data, root));

  // Remembered so that the caller's world can be made current again once the inner block has
  // destroyed the scratch one.
  engine::World* was = engine::World::Current();
  {
    engine::World world;
    engine::AddView(world);
    engine::AddPhysics(world);
    // Load problems of the copy stay in this local list; a copy that fails to load just yields no
    // warnings.
    std::vector<std::string> problems;
    if (world.LoadSceneText(layout.dump(), "Layout", data.label, &problems)) {
      engine::Camera* camera = engine::Camera::main();
      for (engine::Collider2D* c : world.FindObjectsOfType<engine::Collider2D>()) {
        engine::Vec2 middle;
        if (!camera || !c->isActiveAndEnabled() || !c->PressPoint(&middle)) continue;
        engine::Vec3 p = camera->WorldToScreenPoint({middle.x, middle.y, 0});
        if (!camera->InViewport({p.x, p.y})) continue;
        auto* image = dynamic_cast<engine::Image*>(engine::RaycastUi(world, {p.x, p.y}));
        // A null image means the ray met nothing, or something other than an Image. A hit with a
        // handler object is left alone, because its presses are used.
        if (!image || engine::HandlerObject(image->gameObject())) continue;
        std::string imagePath = PathInScene(image->gameObject());
        out.push_back(data.label + ": " + ImagePointer(data, imagePath) + ": Image on \"" + imagePath +
                      "\" covers the collider of \"" + PathInScene(c->gameObject()) +
                      "\" and takes its presses without handling them (give it a Button or PointerEvents, or set "
                      "raycastTarget to false)");
      }
    }
  }
  if (was) was->MakeCurrent();
}

}  // namespace app
