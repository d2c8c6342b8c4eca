/*
 * Forwards the enable and disable callbacks to the virtual Active and Finish.
 */
#include "triggers/AbleEventTrigger.h"

namespace Tarvessa_Mirelow {

void AbleEventTrigger::OnEnable() { Active(); }

void AbleEventTrigger::OnDisable() { Finish(); }

}  // namespace Tarvessa_Mirelow
