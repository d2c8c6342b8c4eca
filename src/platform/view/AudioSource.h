#pragma once
// A sound on an object. The engine makes no sound itself: a source keeps its state
// (clip, volume, loop, playing) and the sound layer reads every source's state each
// frame through AudioSource::Voices() and plays, restarts or stops its channels to
// match. Without a sound layer (headless runs, tests) a clip that does not loop stops
// once its length, read from the WAV file's header, has passed in unscaled time.
//
// Clips are WAV files under <assets root>/sounds/. A clip name is a relative path
// there ("click.wav", "stage13/crow.wav"); an absolute name or one holding ".." or a
// backslash is refused, so scene data cannot reach files outside that folder.
// A refused, missing or unreadable clip gives one error line naming it; Play then
// does nothing.
//
// Each source belongs to a volume group ("effect", "music", ...). What the sound
// layer hears is the source's volume times its group's volume, which the settings set.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

// One source's state, as the sound layer reads it.
struct AudioVoice {
  Handle source;       // the AudioSource; a handle no longer listed means: stop its channel
  std::string path;    // the WAV file
  float volume = 1;    // the source's volume times its group's, 0..1
  bool loop = false;
  bool playing = false;
  uint32_t plays = 0;  // counts Play calls: a change means "start from the beginning now"
};

class AudioSource : public Component {
 public:
  std::string clip;            // a WAV file under <assets root>/sounds/
  bool loop = false;           // play again from the start at the end
  bool playOnAwake = false;    // play each time the component is enabled
  std::string group = "effect";  // the volume group

  // Starts the clip from its beginning (restarting it if it is playing).
  void Play();
  // Stops the clip.
  void Stop();
  bool isPlaying() const { return playing_; }

  float volume() const { return volume_; }
  // Sets the volume, limited to 0..1 (a NaN reads as 0).
  void SetVolume(float volume);
  // The clip's length in seconds, or a negative number while it is unknown or bad.
  double clipLength() const { return length_; }

  // The state of every source that has been played and still exists, in the order
  // they were first played.
  static std::vector<AudioVoice> Voices();
  // Sets a group's volume, limited to 0..1. Groups start at 1.
  static void SetGroupVolume(std::string_view group, float volume);
  static float GroupVolume(std::string_view group);
  // Puts every group back to 1 (a new run, tests).
  static void ResetGroupVolumes();
  // Drops the clip lengths read so far: the next Play of each reads its file again.
  static void ForgetLengths();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Reflect(Reflector<AudioSource>& r);

 private:
  bool Resolve();

  float volume_ = 1;
  bool playing_ = false;
  uint32_t plays_ = 0;
  double elapsed_ = 0;       // seconds played since the last start
  double length_ = -1;       // the clip's length; negative: unknown or bad
  std::string resolved_;     // the clip name length_ and path_ belong to
  bool tried_ = false;       // resolved_ has been looked up (and any error logged)
  std::string path_;
  bool listed_ = false;      // entered in the voices list
};

}  // namespace engine
