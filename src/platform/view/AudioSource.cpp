/*
 * Keeps the play state of sounds and works out clip lengths from WAV headers. Play resolves the
 * clip name to a path and length, enters the source in a shared list and restarts its clock;
 * Update advances that clock and wraps or ends the clip. Voices turns the list into a snapshot,
 * mixing in the group volumes. The list and group volumes live in ViewState, while lengths are
 * cached by path in a function-local static.
 */
#include "platform/view/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/view/ViewState.h"
#include "platform/store/Log.h"
#include "platform/store/Resources.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {
namespace {

// Builds the number from little-endian bytes whatever the host's order: 44 AC 00 00 (hex) gives
// 44100. The top byte is widened first, as shifting it as an int could overflow.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// The play length in seconds of the WAV file at `path`, from its header; negative
// with `*why` set when the file is missing or is not a usable WAV file.
double WavLength(const std::string& path, std::string* why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return *why = "cannot be read", -1;
  uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  unsigned char head[12];
  if (ec || !in.read(reinterpret_cast<char*>(head), 12)) return *why = "cannot be read", -1;
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return *why = "not a WAV file (no RIFF/WAVE header)", -1;
  uint32_t rate = 0, blockAlign = 0;
  uintmax_t at = 12;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t length = U32(chunk + 4);
    at += 8;
    // `at` now stands at the chunk's body, so this compares the claimed length with the bytes
    // really left.
    if (length > size - at) return *why = "a chunk runs past the end of the file", -1;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (length < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return *why = "bad fmt chunk", -1;
      rate = U32(fmt + 4);
      blockAlign = U16(fmt + 12);
      // Rate and block size are divisors below, so zero is refused here.
      if (U16(fmt + 2) == 0 || rate == 0 || blockAlign == 0) return *why = "bad fmt chunk", -1;
      // 16 bytes of the body are already read; the rest is skipped, plus the pad byte that follows
      // an odd length.
      in.seekg(std::streamoff(length - 16 + (length & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (rate == 0) return *why = "no fmt chunk before the data", -1;
      // Whole blocks over rate: 176400 bytes in blocks of 4 at 44100 per second last 1.0 s. The
      // integer division drops an incomplete last block.
      return double(length / blockAlign) / rate;
    } else {
      in.seekg(std::streamoff(length + (length & 1)), std::ios::cur);
    }
    at += length + (length & 1);
  }
  return *why = "no data chunk", -1;
}

// Clip lengths read so far, by file; main thread only.
std::map<std::string, double, std::less<>>& Lengths() {
  static std::map<std::string, double, std::less<>> lengths;
  return lengths;
}

std::map<std::string, float, std::less<>>& Groups() { return ViewState::Get().groupVolumes; }

std::vector<Ref<AudioSource>>& Sources() { return ViewState::Get().audioSources; }

// A NaN fails the comparison and so becomes 0.
float Clamp01(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

void AudioSource::ForgetLengths() { Lengths().clear(); }

void AudioSource::Play() {
  if (!Resolve()) return;
  // `listed_` keeps a source to one entry however often it is played.
  if (!listed_) {
    Sources().emplace_back(this);
    listed_ = true;
  }
  playing_ = true;
  elapsed_ = 0;
  // Tells a restart apart from playing on, since `playing_` may have been true already.
  ++plays_;
}

// The source stays listed, so Voices goes on reporting it, now as not playing.
void AudioSource::Stop() { playing_ = false; }

void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void AudioSource::Awake() {
  // Reflection exposes `volume_` directly, bypassing SetVolume, so the range is enforced here.
  volume_ = Clamp01(volume_);
  if (!clip.empty()) Resolve();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!playing_) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (elapsed_ < length_) return;
  // Keeps the overshoot: with a length of 2 s, 2.1 becomes 0.1. A clip of length 0 stops even when
  // looping, as fmod by zero gives NaN.
  if (loop && length_ > 0) elapsed_ = std::fmod(elapsed_, length_);
  else playing_ = false;
}

// Finds the clip's file and length, once per clip name; logs one error line when
// it is unusable.
bool AudioSource::Resolve() {
  if (resolved_ == clip && length_ >= 0) return true;
  // `tried_` is needed because `resolved_` starts empty and so equals an empty clip name before
  // any lookup; without it that error would never be logged.
  if (resolved_ == clip && tried_) return false;
  resolved_ = clip;
  tried_ = true;
  length_ = -1;
  path_.clear();
  if (clip.empty()) {
    Log::Error(gameObject()->Path() + ":AudioSource has no clip to play");
    return false;
  }
  if (const char* why = RefuseRelativePath(clip)) {
    Log::Error("sound clip name \"" + Printable(clip) + "\" refused: " + why);
    return false;
  }
  std::string path = Services::Get().assetsRoot() + "/sounds/" + clip;
  auto& lengths = Lengths();
  auto known = lengths.find(path);
  if (known == lengths.end()) {
    std::string why;
    double length = WavLength(path, &why);
    if (length < 0) {
      Log::Error(Printable(path) + ": " + why);
      return false;
    }
    // Only good lengths are cached, so another source naming the same bad file reads it and logs
    // again.
    known = lengths.emplace(path, length).first;
  }
  length_ = known->second;
  path_ = path;
  return true;
}

std::vector<AudioVoice> AudioSource::Voices() {
  auto& sources = Sources();
  // Destroyed sources must go first, because the loop below dereferences each reference without a
  // test.
  std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
  std::vector<AudioVoice> out;
  for (const Ref<AudioSource>& ref : sources) {
    AudioSource* s = ref.Get();
    out.push_back({s->GetHandle(), s->path_, s->volume_ * GroupVolume(s->group), s->loop, s->playing_, s->plays_});
  }
  return out;
}

void AudioSource::SetGroupVolume(std::string_view group, float volume) {
  auto& groups = Groups();
  auto it = groups.find(group);
  // The 1 is only a placeholder, overwritten on the next line.
  if (it == groups.end()) it = groups.emplace(std::string(group), 1.0f).first;
  it->second = Clamp01(volume);
}

float AudioSource::GroupVolume(std::string_view group) {
  auto& groups = Groups();
  auto it = groups.find(group);
  return it == groups.end() ? 1.0f : it->second;
}

// Emptying the map is enough, since GroupVolume reads a group without an entry as 1.
void AudioSource::ResetGroupVolumes() { Groups().clear(); }

void AudioSource::Reflect(Reflector<AudioSource>& r) {
  r.Base<Component>();
  r.Field("clip", &AudioSource::clip);
  r.Field("volume", &AudioSource::volume_);
  r.Field("loop", &AudioSource::loop);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
  r.Field("group", &AudioSource::group);
  r.Method("Play", &AudioSource::Play);
  r.Method("Stop", &AudioSource::Stop);
  r.Method("SetVolume", &AudioSource::SetVolume);
}

}  // namespace engine
