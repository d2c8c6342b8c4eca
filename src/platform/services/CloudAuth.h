#pragma once
// Cloud authentication: a games-service ID token in, a stable user id and display
// name out. Completions come on a later frame through the main-thread queue.
#include <functional>
#include <string>

namespace engine {

// A signed-in cloud user.
struct CloudUser {
  std::string userId;
  std::string displayName;
};

// A sign-in credential made from a games-service ID token (and an access token,
// usually none). Holds secrets: never log it.
struct Credential {
  std::string idToken;
  std::string accessToken;
};

// How a sign-in ended: completed with a user, canceled, or faulted with an error.
struct SignInTask {
  enum class Status { Completed, Canceled, Faulted };
  Status status = Status::Faulted;
  std::string error;
  CloudUser user;
};

class CloudAuth {
 public:
  virtual ~CloudAuth() = default;
  // Starts signing in; `done` runs on the main thread on a later frame.
  virtual void SignInWithCredential(Credential credential, std::function<void(const SignInTask&)> done) = 0;
};

}  // namespace engine
