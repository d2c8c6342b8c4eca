#pragma once
// Each frame, makes the mixer's channels follow the audio sources: a new play
// count starts the clip from its beginning, a stopped or vanished source stops,
// and volumes follow at once. Hushed, every channel holds where it is until the
// next frame that is not.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/view/AudioSource.h"

#include "platform/sdl/Sound.h"

namespace sdl {

class AudioBridge {
 public:
  explicit AudioBridge(Sound& sound) : sound_(sound) {}
  void Follow(const std::vector<engine::AudioVoice>& voices, bool hushed);

 private:
  Sound& sound_;
  std::map<uint64_t, uint32_t> plays_;  // per source: the play count last started
  bool hushed_ = false;
};

}  // namespace sdl
