#pragma once
// Vibrates the device once, if vibration is on.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class Vibrate : public engine::Component {
 public:
  void Active();

  static void Reflect(engine::Reflector<Vibrate>& r) { r.Method("Active", &Vibrate::Active); }
};

}  // namespace Tarvessa_Mirelow
