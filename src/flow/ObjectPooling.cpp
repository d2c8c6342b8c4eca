#include "flow/ObjectPooling.h"

namespace Tarvessa_Mirelow {

void ObjectPooling::ObjectPoolAdd(int32_t count) {
  if (count <= 0) return;
  if (!targetObject) {
    // Required only when copies are asked for, so not a declared fact.
    engine::LogError(*this, "targetObject", "not set; no copies made");
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::Instantiate(targetObject);
    if (!copy) return;
    copy->transform()->SetParent(transform(), true);
    copy->SetActive(false);
    objectPooling.push_back(copy);
  }
}

void ObjectPooling::ObjectAdd(engine::Vec3 position) {
  for (const auto& ref : objectPooling) {
    engine::GameObject* copy = ref.Get();
    if (!copy || copy->activeSelf()) continue;
    copy->transform()->SetPosition(position);
    copy->SetActive(true);
    return;
  }
}

void ObjectPooling::ObjectAdd(engine::Transform* t) {
  if (t) ObjectAdd(t->position());
}

void ObjectPooling::Reflect(engine::Reflector<ObjectPooling>& r) {
  r.Field("objectName", &ObjectPooling::objectName);
  r.Field("targetObject", &ObjectPooling::targetObject);
  r.Field("addValue", &ObjectPooling::addValue);
  r.Method("ObjectAdd", static_cast<void (ObjectPooling::*)(engine::Transform*)>(&ObjectPooling::ObjectAdd));
}

}  // namespace Tarvessa_Mirelow
