#include "flow/RestartManager.h"

namespace Tarvessa_Mirelow {

void RestartManager::Active() {
  if (isCoolTime) return;
  deltaTime = 0;
  // Set before the event: a restart bound to it may ask again at once.
  isCoolTime = true;
  activeEvent.Invoke();
}

void RestartManager::Update() {
  if (!isCoolTime) return;
  deltaTime += engine::Time::deltaTime();
  if (deltaTime > 0.5f) isCoolTime = false;
}

void RestartManager::Reflect(engine::Reflector<RestartManager>& r) {
  r.Field("activeEvent", &RestartManager::activeEvent);
  r.Method("Active", &RestartManager::Active);
}

}  // namespace Tarvessa_Mirelow
