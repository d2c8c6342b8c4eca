#pragma once
// Plays WAV clips through SDL2_mixer, one mixer channel per playing source. The
// caller names each source by a key (an audio source's handle) and tells, every
// frame, what it should be doing; volumes follow within that frame.
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>

namespace sdl {

class Sound {
 public:
  // Opens the audio device; without one (no sound card, CI) every call is a no-op.
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool available() const { return open_; }
  // Starts `path` for `key` from its beginning (stopping what the key played).
  void Play(uint64_t key, const std::string& path, float volume, bool loop);
  void Stop(uint64_t key);
  void SetVolume(uint64_t key, float volume);
  // Whether the key's clip is still sounding.
  bool Playing(uint64_t key) const;
  // Stops keys not mentioned since the last call (their sources are gone).
  void Sweep();
  // Holds every channel where it is (true), or lets them go on (false).
  void Hold(bool held);

 private:
  Mix_Chunk* Load(const std::string& path);
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  struct Voice {
    int channel = -1;
    bool seen = false;
  };
  std::map<uint64_t, Voice> voices_;
};

}  // namespace sdl
