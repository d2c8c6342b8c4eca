#pragma once
// The in-memory game state record: progress, hints, settings and the pause flag.
// A plain record: no logic, no lock; every reader and writer uses the fields.
#include <array>
#include <string>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class GameDataManager : public engine::Component {
 public:
  enum class Language : int32_t { Korean = 0, English = 1 };
  friend constexpr std::array<const char*, 2> EnumNames(Language) { return {"Korean", "English"}; }

  int32_t currentStage = 1;  // stage being played (1 to the last stage)
  int32_t clearStage = 1;    // highest unlocked stage
  int32_t hint = 3;          // hints in hand
  Language language = Language::Korean;
  float soundVolume = 1.0f;
  float bgmVolume = 1.0f;
  bool vibration = true;
  bool timePause = false;    // stage timers stand still while set
  std::string userId;        // none until a cloud record loads
  int32_t failCount = 0;     // failures towards the next interstitial

  void Initialize() {}

  static void Reflect(engine::Reflector<GameDataManager>& r);
};

}  // namespace Tarvessa_Mirelow
