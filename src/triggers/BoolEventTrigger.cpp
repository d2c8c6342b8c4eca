#include "triggers/BoolEventTrigger.h"

namespace Tarvessa_Mirelow {

void BoolEventTrigger::Input() {
  // The flag changes before the event fires, so a callback sees the new state.
  if (isActive) {
    isActive = false;
    Finish();
  } else {
    isActive = true;
    Active();
  }
}

}  // namespace Tarvessa_Mirelow
