#pragma once
// A toggle: Input flips the flag, then fires Active (now on) or Finish (now off).
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class BoolEventTrigger : public BaseEventTrigger {
 public:
  void Input();

  static void Reflect(engine::Reflector<BoolEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Method("Input", &BoolEventTrigger::Input);
  }

 private:
  bool isActive = false;
};

}  // namespace Tarvessa_Mirelow
