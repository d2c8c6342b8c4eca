#pragma once
// A collider carrying a TeleportObject entering the object's 2D trigger volume:
// Active, then the object is moved to targetTransform's world position at this
// moment (or to targetPosition when no marker is set), then Finish. Leaving
// does nothing.
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class TeleportEventTrigger : public BaseEventTrigger {
 public:
  void Active() override;
  void Finish() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  static void Reflect(engine::Reflector<TeleportEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("targetTransform", &TeleportEventTrigger::targetTransform);
    r.Field("targetPosition", &TeleportEventTrigger::targetPosition);
  }

 private:
  engine::Ref<engine::Transform> targetTransform;
  engine::Vec3 targetPosition;
};

}  // namespace Tarvessa_Mirelow
