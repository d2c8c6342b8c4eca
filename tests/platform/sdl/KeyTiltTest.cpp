// The arrow keys read like a phone held that way: one g long, z the rest of it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/KeyTilt.h"

namespace {
using engine::Vec3;
using sdl::KeyTilt;
using sdl::TiltKeys;

TiltKeys Keys(const char* held) {
  TiltKeys k;
  for (const char* c = held; *c; ++c) {
    switch (*c) {
      case 'L': k.left = true; break;
      case 'R': k.right = true; break;
      case 'U': k.up = true; break;
      case 'D': k.down = true; break;
      case 'S': k.shift = true; break;
      case 'P': k.faceDown = true; break;
    }
  }
  return k;
}

struct HeldCase {
  const char* keys;  // L R U D arrows, S shift, P Page Down
  Vec3 reading;
};

TEST(KeyTiltTest, AKeyHeldLongEnoughReadsThePoseOfAPhone) {
  const float rest = std::sqrt(1 - 0.49f), both = std::sqrt(1 - 2 * 0.49f), half = std::sqrt(0.5f);
  const HeldCase cases[] = {
      {"", {0, 0, -1}},                     // lying flat, face up
      {"R", {0.7f, 0, -rest}},
      {"L", {-0.7f, 0, -rest}},
      {"U", {0, 0.7f, -rest}},
      {"D", {0, -0.7f, -rest}},
      {"LR", {0, 0, -1}},                   // opposite arrows cancel
      {"SR", {1, 0, 0}},                    // on its edge
      {"SD", {0, -1, 0}},
      {"UR", {0.7f, 0.7f, -both}},
      {"SUL", {-half, half, 0}},            // two arrows all the way stay on the unit circle
      {"P", {0, 0, 1}},                     // face down
      {"PR", {0.7f, 0, rest}},
      {"PUL", {-0.7f, 0.7f, both}},
      {"PSU", {0, 1, 0}},
  };
  for (const HeldCase& c : cases) {
    KeyTilt tilt;
    Vec3 a = tilt.Step(Keys(c.keys), 0.5f);  // long enough to arrive
    EXPECT_NEAR(a.x, c.reading.x, 1e-4f) << c.keys;
    EXPECT_NEAR(a.y, c.reading.y, 1e-4f) << c.keys;
    EXPECT_NEAR(a.z, c.reading.z, 1e-4f) << c.keys;
  }
}

TEST(KeyTiltTest, ThePoseEasesOverTimeAndEveryReadingIsOneG) {
  KeyTilt tilt;
  // Right arrow at 60 frames a second: x climbs towards 0.7 without passing it.
  float last = 0;
  for (int f = 0; f < 60; ++f) {
    Vec3 a = tilt.Step(Keys("R"), 1 / 60.0f);
    EXPECT_NEAR(a.Length(), 1, 1e-5f) << f;
    EXPECT_GT(a.x, last) << f;
    EXPECT_LE(a.x, 0.7f + 1e-5f) << f;
    EXPECT_LT(a.z, 0) << f;
    last = a.x;
  }
  EXPECT_GT(last, 0.69f);  // most of the way after a second
  Vec3 first = KeyTilt().Step(Keys("R"), 1 / 60.0f);
  EXPECT_GT(first.x, 0.05f);
  EXPECT_LT(first.x, 0.2f);
  // Turned face down: over the top edge (y > 0, z through 0), still one g.
  bool overTheEdge = false;
  Vec3 a;
  for (int f = 0; f < 120; ++f) {
    a = tilt.Step(Keys("P"), 1 / 60.0f);
    EXPECT_NEAR(a.Length(), 1, 1e-5f) << f;
    if (std::fabs(a.z) < 0.2f && a.y > 0.9f) overTheEdge = true;
  }
  EXPECT_TRUE(overTheEdge);
  EXPECT_GT(a.z, 0.99f);
  // Let go: back to face up.
  for (int f = 0; f < 120; ++f) a = tilt.Step(Keys(""), 1 / 60.0f);
  EXPECT_LT(a.z, -0.99f);
  // No time passing moves nothing.
  Vec3 still = tilt.Step(Keys("SU"), 0);
  EXPECT_NEAR(still.z, a.z, 1e-6f);
}

}  // namespace
