#pragma once
// Plays an input script into the InputState, frame by frame: each line runs on
// the first frame whose game time has reached its time. A line that presses or
// lifts a finger already pressed or lifted earlier in the same frame waits for
// the next frame, so every press and release is seen (a click's release comes
// one frame after its press).
//
// click and drag press the middle of the object's UI element, or else of its
// enabled 2D collider (offset, scale and turn applied; InputSystem::PressPointOf).
//
// Lines that cannot run (an object path not found, nothing there to press, world
// coordinates without a main camera) print an error "FILE:LINE: message" and are
// skipped.
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputState.h"

namespace engine {

class InputScriptPlayer {
 public:
  InputScriptPlayer(InputScript script, World& world) : script_(std::move(script)), world_(world) {}

  // Writes this frame's scripted input into `state`; `now` is the frame's game time.
  void Feed(InputState& state, double now);
  // Every line has run and no drag or click is still under way.
  bool finished() const { return next_ >= script_.lines.size() && drags_.empty() && !releaseNext_ && !ramp_.on; }

 private:
  struct Drag {
    ScriptLine line;
    Vec2 from;
    double start = 0;
    bool arrived = false;
  };
  void Run(const ScriptLine& line, InputState& state, double now);
  void Press(int finger, bool down, Vec2 pos, InputState& state);
  void MoveDrags(InputState& state, double now);
  void RampTilt(InputState& state, double now);
  void StartSwipe(const ScriptLine& line, Vec2 from, double now);
  bool ToPixels(const ScriptLine& line, ScriptPoint p, Vec2* out) const;
  bool Centre(const ScriptLine& line, Vec2* out) const;
  void Fail(const ScriptLine& line, const std::string& message) const;

  InputScript script_;
  World& world_;
  size_t next_ = 0;
  std::vector<Drag> drags_;
  bool releaseNext_ = false;
  struct Ramp {
    bool on = false;
    Vec3 from, to;
    double start = 0, seconds = 0;
  } ramp_;
  std::array<bool, InputState::kMaxFingers> changed_{};
};

}  // namespace engine
