/*
 * Signs the player in with a secret kept on this device. Authenticate checks the configuration,
 * loads or makes the secret at once, then posts the answer to the world's queue. The posted step
 * sets the frame from which IdToken hands the secret out, so a token needs Activate, a
 * configuration that requests it, a successful Authenticate and then the delay.
 */
#include "platform/services/DeviceSignIn.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/World.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

constexpr size_t kSecretBytes = 32;

bool IsSecretText(const std::string& s) {
  if (s.size() != kSecretBytes * 2) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// kSecretBytes from the kernel's random source, as lower-case hex; "" on failure.
std::string RandomSecret() {
  unsigned char bytes[kSecretBytes];
  size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from `got` until all 32 are in.
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return "";
    }
    got += size_t(n);
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    // High half first: the byte 0xA7 becomes "a7".
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  std::memset(bytes, 0, sizeof bytes);
  return out;
}

}  // namespace

DeviceSignIn::DeviceSignIn(World& world, std::string dataDir, int tokenDelayFrames)
    : world_(world), file_(dataDir + "/device-account"), tokenDelayFrames_(tokenDelayFrames) {}

bool DeviceSignIn::LoadOrMakeSecret() {
  if (!secret_.empty()) return true;
  if (auto text = ReadFile(file_)) {
    std::string s = *text;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    if (IsSecretText(s)) {
      // The secret is the player's key: keep the file private even if its mode was widened.
      chmod(file_.c_str(), 0600);
      secret_ = s;
      return true;
    }
    Log::Error("games sign-in: " + file_ + " does not hold a device secret; it is left as it is");
    return false;
  }
  std::string made = RandomSecret();
  if (made.empty()) {
    Log::Error("games sign-in: the system's random source failed");
    return false;
  }
  std::string error;
  // secret_ is set only after the file is written, so no token is handed out for an account that
  // was never stored.
  if (!WriteFileAtomic(file_, made + "\n", &error)) {
    Log::Error("games sign-in: cannot keep the device account: " + error);
    return false;
  }
  chmod(file_.c_str(), 0600);
  secret_ = made;
  if (debugLog_) Log::Info("games sign-in: a new device account was made");
  return true;
}

void DeviceSignIn::Authenticate(std::function<void(bool success)> done) {
  bool ok = active_ && config_.requestIdToken;
  if (!active_) Log::Error("games sign-in: the client is not active");
  else if (!config_.requestIdToken) Log::Error("games sign-in: the configuration asks for no ID token");
  if (ok) ok = LoadOrMakeSecret();
  if (ok && debugLog_) Log::Info("games sign-in: the device account is signed in");
  world_.Post([this, ok, done = std::move(done)] {
    // The token comes a few frames after the answer, as a phone service's does.
    if (ok) tokenFrame_ = world_.time().frameCount + tokenDelayFrames_;
    if (done) done(ok);
  });
}

std::string DeviceSignIn::IdToken() const {
  // With a delay of 3, an answer given on frame 100 makes the token readable from frame 103; until
  // then callers get "" and must ask again.
  if (tokenFrame_ < 0 || world_.time().frameCount < tokenFrame_) return "";
  return secret_;
}

}  // namespace engine
