#pragma once
// The CloudAuth service: the interface the game talks to. Its local implementation and
// its operations arrive with the code that uses them.

namespace engine {

class CloudAuth {
 public:
  virtual ~CloudAuth() = default;
};

}  // namespace engine
