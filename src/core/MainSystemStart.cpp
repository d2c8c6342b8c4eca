/*
 * Sets up the registry in Awake; finishEvent fires last, even when no registry could be had.
 */
#include "core/MainSystemStart.h"

#include "core/MainSystem.h"

namespace Tarvessa_Mirelow {

void MainSystemStart::Awake() {
  engine::Time::SetTargetFrameRate(60);
  if (MainSystem* registry = MainSystem::Instance()) registry->SystemStart();
  finishEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
