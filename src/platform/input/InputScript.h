#pragma once
// The headless input script: one command per line, at a game time in seconds.
//
//   # a comment (also after a command)
//   at 0.50 down X Y          primary pointer presses at X Y
//   at 0.60 move X Y          primary pointer moves (pressed or not)
//   at 0.90 up                primary pointer lifts
//   at 1.0 touches N          N fingers rest on the screen (touch count is at
//                             least N; "touches 0" lifts them)
//   at 1.0 tilt AX AY AZ      the accelerometer reads (AX, AY, AZ) g
//   at 1.0 tilt AX AY AZ over S   the reading ramps evenly from what it is to
//                             (AX, AY, AZ) over S seconds
//   at 1.0 finger K down X Y  finger K (1..10; 1 is the primary pointer)
//   at 1.0 finger K move X Y
//   at 1.0 finger K up
//   at 2.0 click PATH         press on the centre of the UI element or 2D collider
//                             of the object at PATH, release on the next frame
//   at 3.0 drag PATH X Y S    press on PATH, move to X Y over S seconds, release
//                             on the frame after arriving
//   at 3.0 swipe PATH DX DY V press on PATH, move by DX DY at V units (or, with
//                             "px DX DY V", pixels) per second, release on the
//                             frame after arriving
//   at 4.0 hold PATH          press on the centre of PATH and stay down
//   at 4.0 finger K hold PATH finger K the same, so several fingers can hold
//                             different things at once ("finger K up" lifts)
//
// X Y are world coordinates through the main camera, or pixels (origin bottom
// left) when written "px X Y". PATH is an object path from its scene's root
// ("Canvas/OK"), optionally led by the scene's name ("Stage3/Canvas/OK"), in
// double quotes when it holds spaces. Times never go back from line to line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct ScriptPoint {
  Vec2 value;
  bool pixels = false;
};

struct ScriptLine {
  enum class Kind { Down, Move, Up, Touches, Tilt, Click, Drag, Hold, Swipe };
  int line = 0;  // in the file, from 1
  double at = 0;
  Kind kind = Kind::Down;
  int finger = 1;     // Down, Move, Up, Hold
  ScriptPoint point;  // Down, Move; Drag: where it ends; Swipe: how far it goes
  std::string path;   // Click, Drag, Hold, Swipe
  double seconds = 0; // Drag; Tilt: the ramp (0: at once)
  double speed = 0;   // Swipe: units (or pixels) per second
  int touches = 0;
  Vec3 tilt;

  // Whether the line presses or lifts a finger.
  bool changesPress() const {
    return kind == Kind::Down || kind == Kind::Up || kind == Kind::Click || kind == Kind::Drag ||
           kind == Kind::Hold || kind == Kind::Swipe;
  }
  // The finger the line presses, moves or lifts.
  int pressFinger() const { return kind == Kind::Click || kind == Kind::Drag || kind == Kind::Swipe ? 1 : finger; }
};

struct InputScript {
  std::string label;  // the file's name, for messages
  std::vector<ScriptLine> lines;
};

// Parses a script. Each bad line adds one problem "LABEL:LINE: message" and is
// left out; the caller refuses a script with problems.
InputScript ParseInputScript(std::string_view text, const std::string& label, std::vector<std::string>* problems);
// Reads and parses a script file; a file that cannot be read is one problem.
InputScript LoadInputScript(const std::string& path, std::vector<std::string>* problems);

}  // namespace engine
