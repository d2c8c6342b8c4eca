#pragma once
// A wait: Active fires activeEvent and (re)starts the wait; Finish fires on the
// first frame whose accumulated time is strictly past delayTime. Finish called
// from outside fires finishEvent and leaves a running wait alone.
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class DelayEventTrigger : public BaseEventTrigger {
 public:
  void Active() override;
  void Update() override;

  static void Reflect(engine::Reflector<DelayEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("delayTime", &DelayEventTrigger::delayTime);
  }

 private:
  float deltaTime = 0;
  bool isActive = false;
  float delayTime = 0;
};

}  // namespace Tarvessa_Mirelow
