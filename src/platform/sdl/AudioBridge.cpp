/*
 * Picks stop, start or volume change for each voice by comparing its play count with the one kept
 * from the last unhushed frame.
 */
#include "platform/sdl/AudioBridge.h"

#include "platform/view/AudioSource.h"

namespace sdl {

void AudioBridge::Follow(const std::vector<engine::AudioVoice>& voices, bool hushed) {
  if (hushed != hushed_) sound_.Hold(hushed);
  hushed_ = hushed;
  // plays_ stays untouched while hushed, so a count going from 3 to 4 meanwhile still differs
  // afterwards and starts the clip then.
  if (hushed) return;
  std::map<uint64_t, uint32_t> seen;
  for (const engine::AudioVoice& v : voices) {
    uint64_t key = v.source.Bits();
    seen[key] = v.plays;
    auto last = plays_.find(key);
    if (!v.playing) {
      sound_.Stop(key);
    } else if (last == plays_.end() || last->second != v.plays) {
      sound_.Play(key, v.path, v.volume, v.loop);
    } else {
      sound_.SetVolume(key, v.volume);
    }
  }
  plays_.swap(seen);
  sound_.Sweep();
}

}  // namespace sdl
