#pragma once
// Keeps the audio source on its own object at the sound-effect volume: set on
// creation, followed within a frame whenever the volume changes.
// FollowSettings sets the volume groups every audio source belongs to from the
// game state: "effect" from the sound-effect volume, "music" from the music's.
#include "platform/engine/Engine.h"
#include "platform/view/AudioSource.h"

namespace Tarvessa_Mirelow {

class GameDataManager;

class VolumeManager : public engine::Component {
 public:
  static void FollowSettings(const GameDataManager& data);

  void Awake() override;
  void Update() override;

  static void Reflect(engine::Reflector<VolumeManager>&) {}

 private:
  engine::Ref<engine::AudioSource> audioSource;
  float currentVolume = 0;
};

}  // namespace Tarvessa_Mirelow
