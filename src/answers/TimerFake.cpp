/*
 * Counts whole seconds down while active and hands over to TimeOver at 0.
 */
#include "answers/TimerFake.h"

#include "answers/SecondTick.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void TimerFake::Initialize() {
  isActive = true;
  deltaTime = 0;
  currentTime = remainingTime;
}

void TimerFake::Stop() {
  deltaTime = 0;
  isActive = false;
}

void TimerFake::TimeOver() {
  // Stopping comes before the event, so that a binding of failEvent may call Initialize and the
  // restart stands.
  Stop();
  failEvent.Invoke();
}

void TimerFake::Fail() { FailStage(this); }

void TimerFake::Update() {
  if (isActive && TickSecond(deltaTime, currentTime, second) && currentTime <= 0) TimeOver();
}

}  // namespace Tarvessa_Mirelow
