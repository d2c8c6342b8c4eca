#pragma once
// How much scene data may ask for. A file past a limit is a problem line (lint
// reports it, loading refuses the file), so no file can make a frame that never ends.
// Tools and tests may change the limits; the game runs with the defaults.
#include <cstdint>

namespace engine {

struct SceneLimits {
  int maxObjects = 100000;  // objects one scene may make, copies made at its start included
  int maxCopies = 10000;    // copies one component may make at once (a pool's size)
  int maxDepth = 200;       // levels of children below a root
  std::uintmax_t maxFileBytes = 32u << 20;  // one scene or template file, refused unread past it
  bool operator==(const SceneLimits&) const = default;
};

// The limits scene data is checked against.
const SceneLimits& Limits();
// Replaces them (main thread, between loads).
void SetLimits(const SceneLimits& limits);

}  // namespace engine
