#pragma once
// The phone games service's sign-in client. Answers come on a later frame through
// the world's main-thread queue, never inside the call that asked.
#include <functional>
#include <string>

namespace engine {

class GamesSignIn {
 public:
  // What the client is asked to hand out.
  struct Config {
    bool requestIdToken = false;
  };

  virtual ~GamesSignIn() = default;
  // Configures the client; Activate makes it the platform's social service.
  virtual void Initialize(const Config& config) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual void Activate() = 0;
  // Asks the local user to authenticate; `done(success)` runs on the main thread, later.
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  // The local user's ID token: empty until the service has one. A secret: never log it.
  virtual std::string IdToken() const = 0;
};

}  // namespace engine
