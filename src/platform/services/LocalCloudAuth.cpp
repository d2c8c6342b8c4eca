/*
 * Works out the whole sign-in inside the call, with no server involved, and leaves only the
 * delivery of the finished task to the world's queue.
 */
#include "platform/services/LocalCloudAuth.h"

#include "platform/engine/World.h"
#include "platform/services/Sha256.h"

namespace engine {

LocalCloudAuth::LocalCloudAuth(World& world, std::string displayName)
    : world_(world), displayName_(std::move(displayName)) {}

std::string LocalCloudAuth::UserIdFor(const std::string& idToken) {
  // Domain-separated, so the id is no digest anyone else computes from the token.
  std::string input = "tarvessa-local-auth/1:" + idToken;
  // Keeps 96 of the digest's 256 bits, so an id is 4 + 24 = 28 characters long.
  return "dev-" + Sha256Hex(input).substr(0, 24);
}

void LocalCloudAuth::SignInWithCredential(Credential credential, std::function<void(const SignInTask&)> done) {
  SignInTask task;
  if (credential.idToken.empty()) {
    task.status = SignInTask::Status::Faulted;
    task.error = "the credential holds no ID token";
  } else {
    task.status = SignInTask::Status::Completed;
    task.user.userId = UserIdFor(credential.idToken);
    // substr(4, 4) skips "dev-", so the id dev-3fa9... gives "Player 3fa9".
    task.user.displayName = displayName_.empty() ? "Player " + task.user.userId.substr(4, 4) : displayName_;
  }
  world_.Post([task = std::move(task), done = std::move(done)] {
    if (done) done(task);
  });
}

}  // namespace engine
