#pragma once
// The trigger contract: Active is the begin (positive) operation and fires
// activeEvent, Finish the end (negative) one and fires finishEvent. Derived
// triggers add their work around the firing; each states its own order.
//
// Both are virtual and reflected through the base, so a binding to Active or
// Finish, and a trigger calling its own, reach the most derived override.
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class BaseEventTrigger : public engine::Component {
 public:
  virtual void Active();
  virtual void Finish();

  static void Reflect(engine::Reflector<BaseEventTrigger>& r) {
    r.Base<engine::Component>();
    r.Field("activeEvent", &BaseEventTrigger::activeEvent);
    r.Field("finishEvent", &BaseEventTrigger::finishEvent);
    r.Method("Active", &BaseEventTrigger::Active);
    r.Method("Finish", &BaseEventTrigger::Finish);
  }

 protected:
  engine::SceneEvent activeEvent;
  engine::SceneEvent finishEvent;
};

}  // namespace Tarvessa_Mirelow
