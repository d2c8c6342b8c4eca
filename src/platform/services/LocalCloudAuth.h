#pragma once
// The local cloud authentication: maps a games-service ID token to a stable user
// id (a digest of the token, so the id reveals nothing of it) and a display name.
// Answers on a later frame through the main-thread queue.
#include <string>

#include "platform/services/CloudAuth.h"

namespace engine {

class World;

class LocalCloudAuth : public CloudAuth {
 public:
  // `displayName` names every user of this device ("" gives "Player" and the id's start).
  LocalCloudAuth(World& world, std::string displayName);

  // Faulted for an empty ID token; otherwise completed with the token's user.
  void SignInWithCredential(Credential credential, std::function<void(const SignInTask&)> done) override;

  // The user id a token maps to: "dev-" and 24 hex digits of its SHA-256.
  static std::string UserIdFor(const std::string& idToken);

 private:
  World& world_;
  std::string displayName_;
};

}  // namespace engine
