#pragma once
// Turns its object being switched on and off into Active and Finish.
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class AbleEventTrigger : public BaseEventTrigger {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::Reflector<AbleEventTrigger>& r) { r.Base<BaseEventTrigger>(); }
};

}  // namespace Tarvessa_Mirelow
