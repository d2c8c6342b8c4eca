/*
 * Plays sound files through SDL_mixer, with one voice per caller's key. Play takes a cached chunk,
 * starts it on a free channel and records that channel under the key. SetVolume also marks the
 * voice as seen, and Sweep halts voices left unmarked since the sweep before, so a voice lasts
 * only while its volume keeps being set. If audio did not open, open_ stays false and nothing
 * plays.
 */
#include "platform/sdl/Sound.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/store/Log.h"

namespace sdl {

namespace {
// 0.5 gives 64 of the mixer's 128.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Sound::Sound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Info(std::string("no sound: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(32);
  open_ = true;
}

Sound::~Sound() {
  if (!open_) return;
  // Halted first, so no channel is still reading a chunk when it is freed.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

Mix_Chunk* Sound::Load(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) engine::Log::Error("cannot play " + path + ": " + Mix_GetError());
  // A failed load is kept as null too, so it is logged once and not tried again.
  chunks_[path] = chunk;
  return chunk;
}

void Sound::Play(uint64_t key, const std::string& path, float volume, bool loop) {
  if (!open_) return;
  Stop(key);
  Mix_Chunk* chunk = Load(path);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this one stays silent
  Mix_Volume(channel, MixVolume(volume));
  // Starts out seen, so the first sweep spares it.
  voices_[key] = {channel, true};
}

void Sound::Stop(uint64_t key) {
  auto it = voices_.find(key);
  if (it == voices_.end()) return;
  if (open_ && it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
  voices_.erase(it);
}

void Sound::SetVolume(uint64_t key, float volume) {
  auto it = voices_.find(key);
  if (it == voices_.end()) return;
  it->second.seen = true;
  if (open_) Mix_Volume(it->second.channel, MixVolume(volume));
}

bool Sound::Playing(uint64_t key) const {
  auto it = voices_.find(key);
  return open_ && it != voices_.end() && Mix_Playing(it->second.channel);
}

void Sound::Hold(bool held) {
  if (!open_) return;
  if (held) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void Sound::Sweep() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.seen) {
      if (open_) Mix_HaltChannel(it->second.channel);
      it = voices_.erase(it);
    } else {
      it->second.seen = false;
      ++it;
    }
  }
}

}  // namespace sdl
