#include "triggers/Register.h"

#include "triggers/AbleEventTrigger.h"
#include "triggers/BaseEventTrigger.h"
#include "triggers/BoolEventTrigger.h"
#include "triggers/ButtonPerformance.h"
#include "triggers/CountEventTrigger.h"
#include "triggers/DelayEventTrigger.h"
#include "triggers/PositionEventTrigger.h"
#include "triggers/RotationEventTrigger.h"
#include "triggers/ScaleInitialize.h"
#include "triggers/ScalePerformanceEventTrigger.h"
#include "triggers/StartActiveEventTrigger.h"

namespace Tarvessa_Mirelow {
void RegisterTriggers(engine::TypeRegistry& r) {
  r.Register<BaseEventTrigger>();
  r.Register<AbleEventTrigger>();
  r.Register<BoolEventTrigger>();
  r.Register<CountEventTrigger>();
  r.Register<DelayEventTrigger>();
  r.Register<StartActiveEventTrigger>();
  r.Register<PositionEventTrigger>();
  r.Register<RotationEventTrigger>();
  r.Register<ScalePerformanceEventTrigger>();
  r.Register<ButtonPerformance>();
  r.Register<ScaleInitialize>();
}
}  // namespace Tarvessa_Mirelow
