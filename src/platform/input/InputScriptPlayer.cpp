/*
 * Plays a time-ordered list of script lines into the InputState by moving a cursor, next_, past
 * each line that has come due. Feed first carries on what earlier frames began (a click's release,
 * moving drags, a tilt ramp) and then runs the due lines through Run. Object paths and world
 * coordinates are turned into screen pixels before a finger is pressed or placed. Press records
 * the finger in changed_, which holds back a second press or lift in the same frame.
 */
#include "platform/input/InputScriptPlayer.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/store/Log.h"
#include "platform/view/Camera.h"
#include "platform/view/RectTransform.h"

namespace engine {
namespace {
// An active object by path from its scene's root, optionally led by the scene's name.
GameObject* FindByPath(World& world, const std::string& path) {
  // The whole path is tried first. Failing that, "Stage3/Canvas/OK" splits at its first slash into
  // scene "Stage3" and path "Canvas/OK".
  if (GameObject* o = world.Find(path)) return o;
  size_t slash = path.find('/');
  if (slash == std::string::npos) return nullptr;
  Scene* scene = world.FindScene(std::string_view(path).substr(0, slash));
  GameObject* o = scene ? scene->Find(std::string_view(path).substr(slash + 1)) : nullptr;
  return o && o->activeInHierarchy() ? o : nullptr;
}
}  // namespace

void InputScriptPlayer::Feed(InputState& state, double now) {
  changed_.fill(false);
  // Releasing before the due lines run marks finger 1 as changed, so a press due now waits for the
  // next frame and the lift stays visible.
  if (releaseNext_) {
    releaseNext_ = false;
    Press(1, false, state.fingers[0].position, state);
  }
  MoveDrags(state, now);
  RampTilt(state, now);
  // A small tolerance: frame times summed in floating point land just short.
  while (next_ < script_.lines.size() && script_.lines[next_].at <= now + 1e-6) {
    const ScriptLine& line = script_.lines[next_];
    // Stops rather than skips, so later lines wait too and file order holds: with "down" and "up"
    // both at 1.0, the up runs one frame later.
    if (line.changesPress() && changed_[line.pressFinger() - 1]) break;
    ++next_;
    Run(line, state, now);
  }
}

void InputScriptPlayer::MoveDrags(InputState& state, double now) {
  for (size_t i = 0; i < drags_.size();) {
    Drag& d = drags_[i];
    if (d.arrived) {
      // Finger 1 already changed this frame, so the release stays queued for the next one.
      if (changed_[0]) return;
      Press(1, false, state.fingers[0].position, state);
      drags_.erase(drags_.begin() + long(i));
      continue;
    }
    Vec2 to;
    // The end is converted anew each frame, so a world point keeps its place when the camera
    // moves.
    if (!ToPixels(d.line, d.line.point, &to)) {
      drags_.erase(drags_.begin() + long(i));
      continue;
    }
    double f = (now - d.start) / d.line.seconds;
    if (f >= 1 - 1e-9) {
      f = 1;
      d.arrived = true;
    }
    state.fingers[0].position = d.from + (to - d.from) * float(f);
    ++i;
  }
}

void InputScriptPlayer::RampTilt(InputState& state, double now) {
  if (!ramp_.on) return;
  double f = (now - ramp_.start) / ramp_.seconds;
  if (f >= 1 - 1e-9) {
    f = 1;
    ramp_.on = false;
  }
  state.acceleration = Vec3::Lerp(ramp_.from, ramp_.to, float(f));
}

// A swipe is a drag whose end is the start moved by the line's distance, taking
// distance / speed seconds.
void InputScriptPlayer::StartSwipe(const ScriptLine& line, Vec2 from, double now) {
  ScriptLine drag = line;
  Vec2 by = line.point.value;
  // Measured in the line's own units before any conversion, as the speed is: 3 4 at 10 has length
  // 5 and takes 0.5 seconds.
  double length = by.Length();
  if (!line.point.pixels) {
    Camera* cam = Camera::main();  // Centre found one for a world object; a UI one may lack it
    if (!cam) return Fail(line, "world distances need an enabled camera on an object named \"Main Camera\" (or write px)");
    Vec3 start = cam->ScreenToWorldPoint({from.x, from.y, 0});
    Vec3 end = cam->WorldToScreenPoint({start.x + by.x, start.y + by.y, start.z});
    by = Vec2{end.x, end.y} - from;
  }
  // Already in pixels, so later camera movement does not shift a swipe's end.
  drag.point = {from + by, true};
  // The floor gives a swipe of no length a nonzero divisor in MoveDrags.
  drag.seconds = std::max(length / line.speed, 1e-9);
  drags_.push_back({drag, from, now, false});
}

void InputScriptPlayer::Run(const ScriptLine& line, InputState& state, double now) {
  using K = ScriptLine::Kind;
  Vec2 pos;
  switch (line.kind) {
    case K::Down:
    case K::Move:
      if (!ToPixels(line, line.point, &pos)) return;
      state.fingers[line.finger - 1].position = pos;
      if (line.kind == K::Down) Press(line.finger, true, pos, state);
      return;
    case K::Up:
      Press(line.finger, false, state.fingers[line.finger - 1].position, state);
      return;
    case K::Touches:
      state.restingTouches = line.touches;
      return;
    case K::Tilt:
      // Starts from the present reading, so a new tilt line takes over smoothly from a ramp still
      // under way.
      ramp_ = {line.seconds > 0, state.acceleration, line.tilt, now, line.seconds};
      if (!ramp_.on) state.acceleration = line.tilt;
      return;
    case K::Hold:
      if (!Centre(line, &pos)) return;
      Press(line.finger, true, pos, state);
      return;
    case K::Swipe:
      if (!Centre(line, &pos)) return;
      Press(1, true, pos, state);
      StartSwipe(line, pos, now);
      return;
    case K::Click:
      if (!Centre(line, &pos)) return;
      Press(1, true, pos, state);
      releaseNext_ = true;
      return;
    case K::Drag:
      if (!Centre(line, &pos)) return;
      Press(1, true, pos, state);
      drags_.push_back({line, pos, now, false});
      return;
  }
}

void InputScriptPlayer::Press(int finger, bool down, Vec2 pos, InputState& state) {
  state.fingers[finger - 1].position = pos;
  state.fingers[finger - 1].pressed = down;
  changed_[finger - 1] = true;
}

bool InputScriptPlayer::ToPixels(const ScriptLine& line, ScriptPoint p, Vec2* out) const {
  if (p.pixels) {
    *out = p.value;
    return true;
  }
  Camera* cam = Camera::main();
  if (!cam) {
    Fail(line, "world coordinates need an enabled camera on an object named \"Main Camera\" (or write px X Y)");
    return false;
  }
  Vec3 s = cam->WorldToScreenPoint({p.value.x, p.value.y, 0});
  *out = {s.x, s.y};
  return true;
}

bool InputScriptPlayer::Centre(const ScriptLine& line, Vec2* out) const {
  GameObject* o = FindByPath(world_, line.path);
  if (!o) {
    Fail(line, "no active object \"" + line.path + "\"");
    return false;
  }
  auto* rt = o->GetComponent<RectTransform>();
  // A RectTransform outside a canvas falls through to the collider, whose point is in world
  // coordinates and needs ToPixels.
  if (rt && rt->canvas()) {
    *out = rt->screenRect().center();
    return true;
  }
  InputSystem* input = world_.GetSystem<InputSystem>();
  Vec2 world;
  if (input && input->PressPointOf(o, &world)) return ToPixels(line, {world, false}, out);
  Fail(line, "nothing to press on \"" + line.path + "\": it has no enabled 2D collider and is no UI element");
  return false;
}

void InputScriptPlayer::Fail(const ScriptLine& line, const std::string& message) const {
  Log::Error(script_.label + ":" + std::to_string(line.line) + ": " + message);
}

}  // namespace engine
