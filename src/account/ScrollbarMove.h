#pragma once
// A volume slider for sound effects or music. A change sets the game state's volume
// of its kind and with it the volume group of every sound of that kind ("effect" or
// "music"), shows the mute mark at 0, sets the listed audio sources, shows the level
// as a whole percent in levelText (when set), and moves the component's own object
// to local x = 700 x value. Save stores the volume ("Sound" or "BGM"): scene data
// calls it when the slider is let go, so a drag writes the preferences once, not
// every frame.
#include <array>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/view/AudioSource.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class ScrollbarMove : public engine::Component {
 public:
  enum class Sound : int32_t { None = 0, Sound = 1, BGM = 2 };
  friend constexpr std::array<const char*, 3> EnumNames(Sound) { return {"None", "Sound", "BGM"}; }

  // VolumeSetting with the state's volume of its kind (0.0 for None), then Save.
  void Initialize();
  // In order: state and volume groups, mute mark, audio sources, level, the object's local x.
  void VolumeSetting(float value);
  // Stores the state's volume of its kind; None stores nothing.
  void Save();

  static void Reflect(engine::Reflector<ScrollbarMove>& r);

 private:
  Sound sound = Sound::None;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::GameObject> offImage;
  engine::Ref<engine::Text> levelText;
};

}  // namespace Tarvessa_Mirelow
