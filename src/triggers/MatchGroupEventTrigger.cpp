#include "triggers/MatchGroupEventTrigger.h"

#include "triggers/MatchEventTrigger.h"

namespace Tarvessa_Mirelow {

void MatchGroupEventTrigger::Reflect(engine::Reflector<MatchGroupEventTrigger>& r) {
  r.Base<BaseEventTrigger>();
  r.Field("matchClearEvent", &MatchGroupEventTrigger::matchClearEvent);
  r.Field("matchEventTriggers", &MatchGroupEventTrigger::matchEventTriggers);
}

void MatchGroupEventTrigger::Active() {
  // Fire before counting: a callback sees the count as it was.
  activeEvent.Invoke();
  ++matchCount;
  if (matchCount == static_cast<int>(matchEventTriggers.size())) matchClearEvent.Invoke();
}

void MatchGroupEventTrigger::Finish() {
  finishEvent.Invoke();
  --matchCount;
}

}  // namespace Tarvessa_Mirelow
