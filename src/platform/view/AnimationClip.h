#pragma once
// A keyframed clip for the Animation component, read from
// <assets root>/animations/NAME.json:
//
//   { "length": 1.0, "wrapMode": "loop",
//     "tracks": [
//       { "path": "Wing", "property": "localEulerAngles.z",
//         "curve": { "keys": [[0, 0], [0.4, 30], [0.8, 0]] } } ],
//     "events": [ { "time": 0.8, "method": "SoundActive" },
//                 { "time": 1.0, "method": "Say", "arg": "hello" } ] }
//
// "path" names a descendant of the animated object ("" or absent: the object itself).
// "property" is one of localPosition.x/y/z, localEulerAngles.x/y/z (degrees),
// localScale.x/y/z, color.a (the alpha of the first component of the target that has
// a colour field "color": a sprite, image or text) and active (the target's own flag:
// on while the value is 0.5 or more).
// An event calls the operation "method" on every component of the animated object
// that has it, with "arg" (an int, float, bool or string) when given.
// "length" is optional: without it the clip lasts until its latest key or event.
// "wrapMode" is optional: without it the Animation component's own mode applies.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Reflect.h"
#include "platform/store/TimeCurve.h"

namespace engine {

enum class AnimProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
  ColorA,
  Active,
};

// What playback does at a clip's end.
enum class AnimWrap {
  Once,          // stop, the properties left at their end values
  Loop,          // start over from 0
  PingPong,      // run backwards to 0, then forwards again
  ClampForever,  // keep the end values and keep playing (isPlaying stays true)
};
constexpr std::array<const char*, 4> EnumNames(AnimWrap) { return {"once", "loop", "pingpong", "clampforever"}; }

struct AnimationTrack {
  std::string path;  // descendant path from the animated object; empty: the object
  AnimProperty property = AnimProperty::PositionX;
  TimeCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  Arg arg;  // kind None when the event passes nothing
};

class AnimationClip {
 public:
  std::string name;
  std::string file;  // where it was read from, as error lines name it
  float length = 0;
  std::optional<AnimWrap> wrapMode;  // unset: the component's mode
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order; equal times keep file order

  // Builds a clip from file text. Returns nullptr and appends to `problems` (lines
  // "FILE: /json/pointer: message", FILE being `file`) when the text has problems.
  static std::shared_ptr<const AnimationClip> Parse(std::string_view name, std::string_view file,
                                                    std::string_view text, std::vector<std::string>& problems);

  // The clip <assets root>/animations/NAME.json of the current world, read once and
  // then shared. A name that could leave the folder, a missing file or a malformed
  // one gives one error line naming the file and the problem, and nullptr (and is
  // read again on the next call).
  static std::shared_ptr<const AnimationClip> Load(std::string_view name);

  // The file a clip name reads from.
  static std::string FileFor(std::string_view name);

  // Drops the clips read so far: the next Load of each reads its file again.
  static void ForgetLoaded();
};

// Checks a clip file's text without loading anything; appends one line per problem
// ("FILE: /json/pointer: message", FILE being `file`, e.g.
// "assets/animations/crow.json") and returns true when there is none.
bool CheckAnimationClip(std::string_view file, std::string_view text, std::vector<std::string>& problems);

}  // namespace engine
