#pragma once
// The game's one source of random numbers (a Mersenne Twister shared by the process).
// Seeded from the system at first use; Seed makes a run reproducible. Thread-safe.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence: the same seed gives the same numbers afterwards.
  static void Seed(std::uint32_t seed);
  // A whole number in [min, max), each equally likely; `min` when max <= min.
  static int Range(int min, int max);
  // A number in [0, 1).
  static float Value();
};

}  // namespace engine
