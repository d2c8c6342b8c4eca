#include "triggers/DelayEventTrigger.h"

#include <algorithm>

namespace Tarvessa_Mirelow {

void DelayEventTrigger::Active() {
  // Fire first: a callback that re-enters sees the old wait, which is then restarted.
  activeEvent.Invoke();
  deltaTime = 0;
  isActive = true;
}

void DelayEventTrigger::Update() {
  if (!isActive) return;
  deltaTime += engine::Time::deltaTime();
  // Whole frames: the first frame strictly past the wait ends it (a negative
  // wait counts as none).
  if (deltaTime > std::max(delayTime, 0.0f)) {
    isActive = false;
    deltaTime = 0;
    Finish();
  }
}

}  // namespace Tarvessa_Mirelow
