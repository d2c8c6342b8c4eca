/*
 * Applies the game state's volumes to the audio layer, with currentVolume holding the value last
 * given to this object's source so that an unchanged frame ends early.
 */
#include "account/VolumeManager.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {
void VolumeManager::FollowSettings(const GameDataManager& data) {
  engine::AudioSource::SetGroupVolume("effect", data.soundVolume);
  engine::AudioSource::SetGroupVolume("music", data.bgmVolume);
}

void VolumeManager::Awake() {
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  currentVolume = data->soundVolume;
  if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(currentVolume);
}

void VolumeManager::Update() {
  GameDataManager* data = ReachGameData(this, nullptr);
  // If Awake found no game data, currentVolume is still 0, so the first nonzero volume is applied
  // here.
  if (!data || currentVolume == data->soundVolume) return;
  currentVolume = data->soundVolume;
  if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(currentVolume);
}

}  // namespace Tarvessa_Mirelow
