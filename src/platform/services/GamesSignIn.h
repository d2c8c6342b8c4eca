#pragma once
// The GamesSignIn service: the interface the game talks to. Its local implementation and
// its operations arrive with the code that uses them.

namespace engine {

class GamesSignIn {
 public:
  virtual ~GamesSignIn() = default;
};

}  // namespace engine
