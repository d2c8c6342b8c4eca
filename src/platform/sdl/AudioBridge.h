#pragma once
// Each frame, makes the mixer's channels follow the audio sources: a new play
// count starts the clip from its beginning, a stopped or vanished source stops,
// and volumes follow at once.
#include <cstdint>
#include <map>

#include "platform/sdl/Sound.h"

namespace sdl {

class AudioBridge {
 public:
  explicit AudioBridge(Sound& sound) : sound_(sound) {}
  void Follow();

 private:
  Sound& sound_;
  std::map<uint64_t, uint32_t> plays_;  // per source: the play count last started
};

}  // namespace sdl
