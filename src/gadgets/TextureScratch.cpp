/*
 * Turns a held press into stamps. The pointer handlers only set isPressed; FixedUpdate converts
 * the pointer to a world point, Scratchable judges the collider there and Stamp makes the copy.
 */
#include "gadgets/TextureScratch.h"

#include <string>

#include "gadgets/ScratchEffectMaskObject.h"
#include "gadgets/ScratchEffectObject.h"
#include "platform/engine/FieldCheck.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kStampDepth = 10;
}

void TextureScratch::Start() {
  // The scene's own camera stays when no "Main Camera" is loaded.
  engine::GameObject* main = gameObject()->scene()->world()->Find("Main Camera");
  // An object without a Camera component counts as not found, and thisCamera keeps its value.
  if (engine::Camera* cam = main ? main->GetComponent<engine::Camera>() : nullptr) thisCamera = cam;
  if (!thisCamera && !cameraReported_)
    engine::LogError(*this, "thisCamera", "no camera on an active object named \"Main Camera\"");
  cameraReported_ = true;
}

void TextureScratch::FixedUpdate() {
  engine::Camera* cam = thisCamera.Get();
  if (!isPressed || !cam || !maskPrefab) return;
  engine::Vec3 pointer = engine::Input::mousePosition();
  engine::Vec3 p = cam->ScreenToWorldPoint({pointer.x, pointer.y, kStampDepth});
  // Stamps are not spaced out: a pointer held still over a scratchable spot adds a copy on each
  // physics step, and each counts towards maxStamps.
  if (Scratchable(p)) Stamp(p);
}

bool TextureScratch::Scratchable(engine::Vec3 p) const {
  engine::World* world = gameObject()->scene()->world();
  // The one collider returned decides alone, and both markers are looked for on its own object.
  engine::Collider2D* hit = engine::ColliderAt(*world, {p.x, p.y});
  if (!hit) return false;
  engine::GameObject* o = hit->gameObject();
  return o->GetComponent<ScratchEffectObject>() && !o->GetComponent<ScratchEffectMaskObject>();
}

void TextureScratch::Stamp(engine::Vec3 p) {
  // stamps_ only goes up, so destroying copies frees no room; a maxStamps of 0 refuses the first
  // stamp.
  if (stamps_ >= maxStamps) {
    if (!capReported_)
      engine::LogError(*this, "maxStamps", std::to_string(maxStamps) + " stamps made, no more on this surface");
    capReported_ = true;
    return;
  }
  // Without childTransform the copy becomes a root of this surface's scene.
  engine::Transform* parent = childTransform.Get();
  engine::GameObject* copy = engine::Instantiate(maskPrefab, parent ? parent : transform());
  if (!copy) return;
  ++stamps_;
  engine::Transform* t = copy->transform();
  if (!parent) t->SetParent(nullptr, true);
  // Set after the parenting, so the copy ends at world point p wherever its parent is.
  t->SetPosition(p);
  t->SetRotation({});
}

}  // namespace Tarvessa_Mirelow
