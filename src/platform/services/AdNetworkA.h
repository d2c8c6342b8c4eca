#pragma once
// The AdNetworkA service: the interface the game talks to. Its local implementation and
// its operations arrive with the code that uses them.

namespace engine {

class AdNetworkA {
 public:
  virtual ~AdNetworkA() = default;
};

}  // namespace engine
