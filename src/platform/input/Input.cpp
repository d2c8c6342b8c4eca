/*
 * Answers components' questions about input by looking up the current world's InputSystem on every
 * call, so a change of world takes effect at once. The two flags belong to the process instead of
 * a world, and stay set until ResetForNewRun.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"

namespace engine {
namespace {
InputSystem* Current() {
  World* w = World::Current();
  return w ? w->GetSystem<InputSystem>() : nullptr;
}
}  // namespace

Vec3 Input::mousePosition() {
  InputSystem* s = Current();
  if (!s) return {};
  Vec2 p = s->current().fingers[0].position;
  return {p.x, p.y, 0};
}

bool Input::GetMouseButtonDown(int button) {
  InputSystem* s = Current();
  return s && button == 0 && s->wentDown(1);
}

bool Input::GetMouseButton(int button) {
  InputSystem* s = Current();
  return s && button == 0 && s->held(1);
}

bool Input::GetMouseButtonUp(int button) {
  InputSystem* s = Current();
  return s && button == 0 && s->wentUp(1);
}

int Input::touchCount() {
  InputSystem* s = Current();
  return s ? s->touchCount() : 0;
}

namespace {
bool accelerationRead = false;
bool multiTouchAsked = false;
}  // namespace

bool Input::accelerationWasRead() { return accelerationRead; }
void Input::AskForMultiTouch() { multiTouchAsked = true; }
bool Input::multiTouchWasAsked() { return multiTouchAsked; }
void Input::ResetForNewRun() {
  accelerationRead = false;
  multiTouchAsked = false;
}

Vec3 Input::acceleration() {
  // Set even when there is no InputSystem: it records that something asked, not that a reading
  // came back.
  accelerationRead = true;
  InputSystem* s = Current();
  return s ? s->current().acceleration : Vec3{};
}

}  // namespace engine
