/*
 * Records input by comparing each frame's state with the one before and writing a line only for
 * what changed. Add must see every frame in order, because `last_` is the sole memory of what was
 * pressed, resting or tilted. Script then puts the header and the frame count in front of the
 * collected lines.
 */
#include "app/lib/InputRecorder.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {
// Four decimals at most, with trailing zeros cut: 1.5000 gives "1.5" and 2.0000 gives "2". The
// loop stops at the dot at the latest. A tiny negative such as -0.00001 ends as "-0" and is
// written "0".
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", double(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Point(engine::Vec2 p) { return Number(p.x) + " " + Number(p.y); }

bool Moved(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) > 0.01f || std::abs(a.y - b.y) > 0.01f; }
}  // namespace

void InputRecorder::Add(int frame, const engine::InputState& input, const ToWorld& toWorld) {
  if (!started_) {
    // What a headless run starts with: nothing pressed or resting, lying face up.
    last_.acceleration = {0, 0, -1};
    // Starting from rest means that a finger already down, or a device already tilted, on the
    // first frame gets its line.
    started_ = true;
  }
  char at[32];
  // Half a frame early, so the time falls between two frames: frame 60 gives 59.5 / 60 = 0.9917.
  std::snprintf(at, sizeof at, "at %.4f ", (frame - 0.5) / 60.0);
  for (int i = 0; i < engine::InputState::kMaxFingers; ++i) {
    const auto& now = input.fingers[i];
    const auto& before = last_.fingers[i];
    // The first finger goes unnamed; index 1 is written "finger 2".
    std::string finger = i == 0 ? "" : "finger " + std::to_string(i + 1) + " ";
    if (now.pressed && !before.pressed) {
      lines_.push_back(at + finger + "down " + Point(toWorld(now.position)));
    } else if (now.pressed && Moved(now.position, before.position)) {
      lines_.push_back(at + finger + "move " + Point(toWorld(now.position)));
    } else if (!now.pressed && before.pressed) {
      // A lift where the finger was last seen pressed; a move first when it went elsewhere.
      if (Moved(now.position, before.position)) lines_.push_back(at + finger + "move " + Point(toWorld(now.position)));
      lines_.push_back(at + finger + "up");
    }
  }
  if (input.restingTouches != last_.restingTouches)
    lines_.push_back(at + std::string("touches ") + std::to_string(input.restingTouches));
  const engine::Vec3& a = input.acceleration;
  const engine::Vec3& b = last_.acceleration;
  if (std::abs(a.x - b.x) > 1e-4f || std::abs(a.y - b.y) > 1e-4f || std::abs(a.z - b.z) > 1e-4f)
    lines_.push_back(at + std::string("tilt ") + Number(a.x) + " " + Number(a.y) + " " + Number(a.z));
  last_ = input;
  // Unpressed fingers keep their place: a move is written only while pressed.
  for (int i = 0; i < engine::InputState::kMaxFingers; ++i)
    if (!input.fingers[i].pressed) last_.fingers[i].position = input.fingers[i].position;
}

// Each header entry must be a single line, as only its start gets the "# ".
std::string InputRecorder::Script(const std::vector<std::string>& header, int frames) const {
  std::string out;
  for (const std::string& h : header) out += "# " + h + "\n";
  out += "# frames: " + std::to_string(frames) + "\n";
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

}  // namespace app
