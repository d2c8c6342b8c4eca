#include "triggers/CountEventTrigger.h"

#include <string>

namespace Tarvessa_Mirelow {

void CountEventTrigger::Initialize() { count = 0; }

void CountEventTrigger::TouchCountUp() {
  ++count;
  // No reset and no cap: every up-count at or past the threshold fires again.
  if (count >= maxTouchNumber) {
    maxTouchEvent.Invoke();
    Active();
  }
  // The callbacks may have changed the count (Initialize); log what it is now.
  LogCount();
}

void CountEventTrigger::TouchCountDown() {
  --count;
  if (count < 0) {
    count = 0;
    Finish();
  }
  LogCount();
}

void CountEventTrigger::LogCount() const {
  if (engine::Log::InfoMuted()) return;  // skip building the line
  engine::Log::Info(gameObject()->Path() + " count " + std::to_string(count));
}

}  // namespace Tarvessa_Mirelow
