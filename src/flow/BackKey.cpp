/*
 * Finds the front-most open key and the buttons beneath it. Both rest on walk order: Front keeps
 * the last match, and Collect takes an object's own buttons before those of its children.
 */
#include "flow/BackKey.h"

namespace Tarvessa_Mirelow {
namespace {
void Collect(engine::GameObject* object, std::vector<engine::Button*>& out) {
  // An inactive object ends its whole branch, even where the children's own flags are set.
  if (!object->activeSelf()) return;
  for (const auto& c : object->components())
    if (auto* b = dynamic_cast<engine::Button*>(c.get()); b && b->interactable && b->enabled()) out.push_back(b);
  for (engine::Transform* child : object->transform()->children()) Collect(child->gameObject(), out);
}
}  // namespace

BackKey* BackKey::Front() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  BackKey* front = nullptr;
  // No early exit, so a later enabled key replaces an earlier one.
  for (BackKey* key : world->FindObjectsOfType<BackKey>())
    if (key->enabled()) front = key;
  return front;
}

bool BackKey::Press() {
  BackKey* front = Front();
  if (!front) return false;
  front->Fire();
  return true;
}

std::vector<engine::Button*> BackKey::Buttons() const {
  std::vector<engine::Button*> out;
  Collect(gameObject(), out);
  return out;
}

}  // namespace Tarvessa_Mirelow
