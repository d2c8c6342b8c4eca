/*
 * Keeps the toggle's look, the game state and the stored preference in step through one path:
 * Initialize feeds the state's value back into VibrationSetting, which switches the three objects,
 * writes the state and ends in Save.
 */
#include "account/ButtonMove.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"

namespace Tarvessa_Mirelow {
namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void ButtonMove::Initialize() {
  if (GameDataManager* data = ReachGameData(this, nullptr)) VibrationSetting(data->vibration);
}

void ButtonMove::VibrationSetting(bool value) {
  Show(offImage, !value);
  Show(onButton, !value);
  Show(offButton, value);
  // The state is written before Save(), which takes its value from there and not from a parameter.
  // Without game data the objects still switch, but nothing is stored.
  if (GameDataManager* data = ReachGameData(this, nullptr)) data->vibration = value;
  Save();
}

void ButtonMove::Save() {
  if (GameDataManager* data = ReachGameData(this, nullptr)) engine::Services::Get().prefs().SetInt("Vibration", data->vibration ? 1 : 0);
}

void ButtonMove::Reflect(engine::Reflector<ButtonMove>& r) {
  r.Field("onButton", &ButtonMove::onButton).Required();
  r.Field("offButton", &ButtonMove::offButton).Required();
  r.Field("offImage", &ButtonMove::offImage).Required();
  r.Method("Initialize", &ButtonMove::Initialize);
  r.Method("VibrationSetting", &ButtonMove::VibrationSetting);
  r.Method("Save", &ButtonMove::Save);
}

}  // namespace Tarvessa_Mirelow
