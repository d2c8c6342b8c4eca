#pragma once
// The vibration toggle: an on button (shown while vibration is off), an off button
// (shown while it is on) and an off mark. Every change is shown, set in the game
// state and stored as the preference "Vibration" (1 on, 0 off).
#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class ButtonMove : public engine::Component {
 public:
  // VibrationSetting with the game state's current vibration.
  void Initialize();
  // Shows `value` (off mark, on button, off button), sets it in the state, then Save().
  void VibrationSetting(bool value);
  void Save();

  static void Reflect(engine::Reflector<ButtonMove>& r);

 private:
  engine::Ref<engine::GameObject> onButton;
  engine::Ref<engine::GameObject> offButton;
  engine::Ref<engine::GameObject> offImage;
};

}  // namespace Tarvessa_Mirelow
