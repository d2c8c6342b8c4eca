#include "triggers/ButtonLight.h"

namespace Tarvessa_Mirelow {

void ButtonLight::Active() {
  count = 0;
  deltaTime = 0;
  isActive = true;
}

void ButtonLight::Update() {
  if (!isActive) return;
  deltaTime += engine::Time::deltaTime();
  if (deltaTime > 0.5f) Step();
}

void ButtonLight::Step() {
  deltaTime = 0;
  // An empty list has nothing to light: report it and stop.
  if (!missing_.Check(!onButtons.empty(), this, "onButtons")) {
    isActive = false;
    return;
  }
  if (!shinning) {
    shinning = true;
    Switch(true);
    return;
  }
  shinning = false;
  Switch(false);
  ++count;
  if (count == static_cast<int>(onButtons.size())) {
    isActive = false;
    finishEvent.Invoke();
  }
}

void ButtonLight::Switch(bool on) {
  // A destroyed entry is reported once and skipped; the sequence goes on.
  engine::GameObject* object = onButtons[count].Get();
  if (missing_.Check(object != nullptr, this, "onButtons entry")) object->SetActive(on);
}

}  // namespace Tarvessa_Mirelow
