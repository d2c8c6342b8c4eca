#pragma once
// The AdNetworkB service: the interface the game talks to. Its local implementation and
// its operations arrive with the code that uses them.

namespace engine {

class AdNetworkB {
 public:
  virtual ~AdNetworkB() = default;
};

}  // namespace engine
