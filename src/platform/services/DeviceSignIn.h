#pragma once
// The local games sign-in: a device account. Its ID token is a random secret of 256
// bits from the operating system, made on the first sign-in and kept in the file
// `<data dir>/device-account` (mode 0600). The secret is never logged or shown.
// A device-account that is there but cannot be used (unreadable, not a regular
// file, not a secret) stops the sign-in with an error line and is never replaced;
// a link to it is read, and its target's mode is left alone.
// Like a real service it answers Authenticate on a later frame, and the token
// appears `tokenDelayFrames` frames after that answer.
#include <string>

#include "platform/services/GamesSignIn.h"

namespace engine {

class World;

class DeviceSignIn : public GamesSignIn {
 public:
  DeviceSignIn(World& world, std::string dataDir, int tokenDelayFrames = 3);

  void Initialize(const Config& config) override { config_ = config; }
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Activate() override { active_ = true; }
  // Fails (answers false, with an error line) when the client is not active, asks
  // for no ID token, or the device secret cannot be read or made.
  void Authenticate(std::function<void(bool success)> done) override;
  std::string IdToken() const override;

  // The file holding the secret.
  const std::string& file() const { return file_; }

 private:
  bool LoadOrMakeSecret();
  bool MakeSecret();

  World& world_;
  std::string file_;
  int tokenDelayFrames_;
  Config config_;
  bool debugLog_ = false;
  bool active_ = false;
  std::string secret_;
  int tokenFrame_ = -1;  // the frame from which IdToken answers; -1 before a sign-in
};

}  // namespace engine
