/*
 * Applies one volume to the game state, the audio sources and the slider's own display, with
 * `sound` choosing which setting and preference it drives. VolumeSetting changes only the running
 * game; the preference is written by Save, which takes the value from the game state, so it has to
 * come after VolumeSetting.
 */
#include "account/ScrollbarMove.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/VolumeManager.h"
#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"

namespace Tarvessa_Mirelow {
void ScrollbarMove::Initialize() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  if (sound == Sound::BGM) VolumeSetting(data->bgmVolume);
  else if (sound == Sound::Sound) VolumeSetting(data->soundVolume);
  else VolumeSetting(0.0f);
  Save();  // the first run stores its defaults, so the next reads them, not absent keys' 0
}

void ScrollbarMove::VolumeSetting(float value) {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (data && sound == Sound::BGM) data->bgmVolume = value;
  else if (data && sound == Sound::Sound) data->soundVolume = value;
  // Called after the state is updated, since it is handed that state and not `value`.
  if (data && sound != Sound::None) VolumeManager::FollowSettings(*data);
  if (engine::GameObject* mark = offImage.Get()) {
    // A value below 0 leaves the mark as it was.
    if (value == 0.0f) mark->SetActive(true);
    else if (value > 0.0f) mark->SetActive(false);
  }
  for (const auto& ref : audioSources)
    if (engine::AudioSource* source = ref.Get()) source->SetVolume(value);
  // Only the text is clamped: 0.456 shows as 46%, while the sources and the state get `value` as
  // given.
  if (engine::Text* level = levelText.Get()) level->text = std::to_string(std::lround(std::clamp(value, 0.0f, 1.0f) * 100)) + "%";
  engine::Vec3 p = transform()->localPosition();
  // Half volume puts the handle at x = 350; y and z are kept.
  p.x = value * 700.0f;
  transform()->SetLocalPosition(p);
}

void ScrollbarMove::Save() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  if (sound == Sound::BGM) engine::Services::Get().prefs().SetFloat("BGM", data->bgmVolume);
  else if (sound == Sound::Sound) engine::Services::Get().prefs().SetFloat("Sound", data->soundVolume);
}

void ScrollbarMove::Reflect(engine::Reflector<ScrollbarMove>& r) {
  r.Field("sound", &ScrollbarMove::sound);
  r.Field("audioSources", &ScrollbarMove::audioSources);
  r.Field("offImage", &ScrollbarMove::offImage).Required();
  r.Field("levelText", &ScrollbarMove::levelText);
  r.Method("Initialize", &ScrollbarMove::Initialize);
  r.Method("VolumeSetting", &ScrollbarMove::VolumeSetting);
  r.Method("Save", &ScrollbarMove::Save);
}

}  // namespace Tarvessa_Mirelow
