#include "triggers/ButtonLight.h"

#include "platform/engine/FieldCheck.h"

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
  if (onButtons.empty()) {
    engine::CheckFields(*this);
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
  if (engine::GameObject* object = engine::Checked(*this, onButtons[count])) object->SetActive(on);
}

}  // namespace Tarvessa_Mirelow
