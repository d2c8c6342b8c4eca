#pragma once
// The CloudStore service: the interface the game talks to. Its local implementation and
// its operations arrive with the code that uses them.

namespace engine {

class CloudStore {
 public:
  virtual ~CloudStore() = default;
};

}  // namespace engine
