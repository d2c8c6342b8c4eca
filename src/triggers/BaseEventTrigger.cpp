/*
 * Default operations that only fire their event; an override replaces that firing.
 */
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

void BaseEventTrigger::Active() { activeEvent.Invoke(); }

void BaseEventTrigger::Finish() { finishEvent.Invoke(); }

}  // namespace Tarvessa_Mirelow
