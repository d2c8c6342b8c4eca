#pragma once
// Blocks TextureScratch stamps on its collider's object, even one marked with
// ScratchEffectObject.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ScratchEffectMaskObject : public engine::Component {
 public:
  static void Reflect(engine::Reflector<ScratchEffectMaskObject>& r) { r.Base<engine::Component>(); }
};

}  // namespace Tarvessa_Mirelow
