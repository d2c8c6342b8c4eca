#pragma once
// Makes an object movable by a TeleportEventTrigger and names the transform a
// teleport moves: its own, or another one such as its parent's.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class TeleportObject : public engine::Component {
 public:
  // Sets targetTransform's world position to `value`; nothing else changes.
  void SetTransform(engine::Vec3 value);

  static void Reflect(engine::Reflector<TeleportObject>& r) {
    r.Base<engine::Component>();
    r.Field("targetTransform", &TeleportObject::targetTransform).Required();
  }

 private:
  engine::Ref<engine::Transform> targetTransform;
};

}  // namespace Tarvessa_Mirelow
