#pragma once
// The player's input, frame by frame, written as an input script that
// tarvessa-play plays back the same (InputScript.h): on the frame a finger goes
// down, moves or lifts, the touches resting or the tilt change, a line at a time
// that runs on exactly that frame ((frame - 0.5) / 60 at 60 frames a second).
// Positions are world units through the main camera of the frame, so the script
// plays the same on any screen of the game's shape.
//   InputRecorder r;
//   r.Add(frame, input, toWorld);   // after each frame is stepped
//   std::string text = r.Script(header, frames);
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputState.h"

namespace app {

class InputRecorder {
 public:
  // Pixel (origin bottom left) -> world point.
  using ToWorld = std::function<engine::Vec2(engine::Vec2 pixel)>;

  // The state the frame was played with; frames come in order, each once.
  void Add(int frame, const engine::InputState& input, const ToWorld& toWorld);
  // The script: `header` lines as comments, "# frames: N" (the frames to play it
  // for), then the lines.
  std::string Script(const std::vector<std::string>& header, int frames) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  engine::InputState last_;  // everything up, no touches, lying face up
  bool started_ = false;
  std::vector<std::string> lines_;
};

}  // namespace app
