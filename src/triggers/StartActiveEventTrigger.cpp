/*
 * Passes the component's Start straight on to whatever activeEvent is bound to.
 */
#include "triggers/StartActiveEventTrigger.h"

namespace Tarvessa_Mirelow {

void StartActiveEventTrigger::Start() { activeEvent.Invoke(); }

}  // namespace Tarvessa_Mirelow
