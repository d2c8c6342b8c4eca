/*
 * Turns a held pointer into stamps, at most one per physics step, and remembers where each one
 * went. FixedUpdate projects the pointer into the world, Scratchable judges the collider there,
 * and Stamp either adds shapes to the current layer object or instantiates the template. Both
 * paths end in Stamped, which keeps the count and the two record lists in step, and StampPoint
 * relies on that to turn an index back into a world point.
 */
#include "gadgets/TextureScratch.h"

#include <string>

#include "gadgets/ScratchEffectMaskObject.h"
#include "gadgets/ScratchEffectObject.h"
#include "platform/engine/FieldCheck.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/view/SpriteRenderer.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr float kStampDepth = 10;
}

void TextureScratch::Start() {
  // The scene's own camera stays when no "Main Camera" is loaded.
  engine::GameObject* main = gameObject()->scene()->world()->Find("Main Camera");
  if (engine::Camera* cam = main ? main->GetComponent<engine::Camera>() : nullptr) thisCamera = cam;
  if (!thisCamera && !cameraReported_)
    engine::LogError(*this, "thisCamera", "no camera on an active object named \"Main Camera\"");
  cameraReported_ = true;
}

void TextureScratch::FixedUpdate() {
  engine::Camera* cam = thisCamera.Get();
  if (!isPressed || !cam || !maskPrefab) return;
  // Only the pointer's position at this step is sampled, so a fast drag leaves gaps between
  // stamps.
  engine::Vec3 pointer = engine::Input::mousePosition();
  engine::Vec3 p = cam->ScreenToWorldPoint({pointer.x, pointer.y, kStampDepth});
  if (Scratchable(p)) Stamp(p);
}

bool TextureScratch::Scratchable(engine::Vec3 p) const {
  engine::World* world = gameObject()->scene()->world();
  // Just the one collider returned here is judged; markers on others at the same point have no
  // say.
  engine::Collider2D* hit = engine::ColliderAt(*world, {p.x, p.y});
  if (!hit) return false;
  engine::GameObject* o = hit->gameObject();
  return o->GetComponent<ScratchEffectObject>() && !o->GetComponent<ScratchEffectMaskObject>();
}

// Marker and data components, which act the same on one object as on many; a
// MatchObject only says which number the object matches.
bool TextureScratch::Layered(engine::GameObject* copy) {
  // AddCopy is called on the object's own components alone, so children would be absent from later
  // stamps.
  if (copy->transform()->childCount() > 0) return false;
  for (const auto& c : copy->components()) {
    engine::Component* k = c.get();
    if (!dynamic_cast<engine::SpriteRenderer*>(k) && !dynamic_cast<engine::Collider2D*>(k) &&
        !dynamic_cast<engine::Rigidbody2D*>(k) && k->type().name != "MatchObject" &&
        !dynamic_cast<ScratchEffectObject*>(k) && !dynamic_cast<ScratchEffectMaskObject*>(k))
      return false;
  }
  return true;
}

void TextureScratch::Stamp(engine::Vec3 p) {
  // With maxStamps 3 the counts 0, 1 and 2 pass and the fourth try stops here; 0 refuses the
  // first.
  if (stamps_ >= maxStamps) {
    if (!capReported_)
      engine::LogError(*this, "maxStamps", std::to_string(maxStamps) + " stamps made, no more on this surface");
    capReported_ = true;
    return;
  }
  engine::GameObject* layer = layer_.Get();
  // A layer that is gone or inactive falls through, and the object instantiated below may take its
  // place.
  if (layer && layer->activeInHierarchy()) {
    engine::Vec3 local = layer->transform()->InverseTransformPoint(p);
    int copy = 0;
    for (const auto& c : layer->components()) {
      if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
        sprite->AddCopy({local.x, local.y});
        // The size after adding is a number from 1, which leaves 0 to mean the object itself.
        copy = int(sprite->copies()->size());
      } else if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) {
        collider->AddCopy({local.x, local.y});
        copy = int(collider->copies().size());
      }
    }
    Stamped(layer, copy);
    return;
  }
  // Without childTransform the copy becomes a root of this surface's scene.
  engine::Transform* parent = childTransform.Get();
  engine::GameObject* copy = engine::Instantiate(maskPrefab, parent ? parent : transform());
  if (!copy) return;
  engine::Transform* t = copy->transform();
  if (!parent) t->SetParent(nullptr, true);
  // Set after the parenting is settled, so the parent does not shift the stamp.
  t->SetPosition(p);
  t->SetRotation({});
  layer_ = Layered(copy) ? copy : nullptr;
  Stamped(copy, 0);
}

void TextureScratch::Stamped(engine::GameObject* holder, int copy) {
  ++stamps_;
  stampObjects_.push_back(holder);
  stampCopies_.push_back(copy);
  if (engine::Trace::on()) engine::Trace::Line("stamp " + holder->Path() + " " + std::to_string(stamps_));
}

engine::Vec3 TextureScratch::StampPoint(int i) const {
  engine::GameObject* o = i >= 0 && i < stamps_ ? stampObjects_[i].Get() : nullptr;
  if (!o) return {};
  if (stampCopies_[i] == 0) return o->transform()->position();
  engine::Vec2 local;
  for (const auto& c : o->components()) {
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c.get()); sprite && sprite->copies())
      local = (*sprite->copies())[stampCopies_[i] - 1];
    else if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get()); collider && !collider->copies().empty())
      local = collider->copies()[stampCopies_[i] - 1];
  }
  // Copies are stored in the layer's space, so the result follows a layer that has moved since.
  return o->transform()->TransformPoint({local.x, local.y, 0});
}

}  // namespace Tarvessa_Mirelow
