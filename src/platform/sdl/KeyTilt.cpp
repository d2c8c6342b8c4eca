#include "platform/sdl/KeyTilt.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

TiltKeys TiltKeys::FromKeyboard() {
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  TiltKeys keys;
  keys.left = k[SDL_SCANCODE_LEFT];
  keys.right = k[SDL_SCANCODE_RIGHT];
  keys.up = k[SDL_SCANCODE_UP];
  keys.down = k[SDL_SCANCODE_DOWN];
  keys.shift = k[SDL_SCANCODE_LSHIFT] || k[SDL_SCANCODE_RSHIFT];
  keys.faceDown = k[SDL_SCANCODE_PAGEDOWN];
  return keys;
}

engine::Vec3 KeyTilt::Step(const TiltKeys& keys, float dt) {
  float full = keys.shift ? 1.0f : 0.7f;
  float tx = full * (float(keys.right) - float(keys.left));
  float ty = full * (float(keys.up) - float(keys.down));
  // Two arrows with Shift would leave the unit circle: keep the direction. On
  // the circle the phone stands on its edge (no z at all, not a rounding of it).
  float r = std::hypot(tx, ty);
  if (r > 1) tx /= r, ty /= r;
  // The pose that reads (tx, ty, ∓rest): roll gives x; pitch turns what roll
  // left between y and z, and past a quarter turn the face is down.
  float rest = r >= 1 ? 0.0f : std::sqrt(std::max(0.0f, 1 - tx * tx - ty * ty));
  float roll = std::atan2(tx, std::hypot(ty, rest));
  float lean = std::atan2(ty, rest);
  float pitch = keys.faceDown ? kPi - lean : lean;
  float k = std::clamp(dt * 6, 0.0f, 1.0f);
  roll_ += (roll - roll_) * k;
  pitch_ += (pitch - pitch_) * k;
  float c = std::cos(roll_);
  return {std::sin(roll_), c * std::sin(pitch_), -c * std::cos(pitch_)};
}

}  // namespace sdl
