#pragma once
// Marks a collider's object as an area a TextureScratch may stamp on.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ScratchEffectObject : public engine::Component {
 public:
  static void Reflect(engine::Reflector<ScratchEffectObject>& r) { r.Base<engine::Component>(); }
};

}  // namespace Tarvessa_Mirelow
