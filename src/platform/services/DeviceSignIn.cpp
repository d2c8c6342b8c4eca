/*
 * Signs the player in with a secret kept in a file, which also serves as the ID token.
 * Authenticate needs Initialize and Activate to have come first; it loads or makes the secret at
 * once and posts the answer. The posted step sets tokenFrame_, and IdToken stays empty until that
 * frame is reached.
 */
#include "platform/services/DeviceSignIn.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine/World.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

constexpr size_t kSecretBytes = 32;

bool IsSecretText(const std::string& s) {
  // 32 bytes make 64 hex digits; upper-case ones are refused, as RandomSecret writes lower case.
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
    // One call may be interrupted or give fewer bytes than asked, so the loop carries on from
    // `got`.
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
  struct stat entry {};
  // lstat looks at the entry itself, so a link whose target is gone still counts as present. Only
  // ENOENT leads to a new secret.
  if (lstat(file_.c_str(), &entry) != 0) {
    if (errno != ENOENT) {
      Log::Error("games sign-in: " + file_ + " cannot be looked at (" + std::strerror(errno) +
                 "); the device account is not replaced");
      return false;
    }
    return MakeSecret();
  }
  // It is there: it is the device account, and it is never replaced, only read.
  bool link = S_ISLNK(entry.st_mode);
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the regular-file check then refuses.
  // O_NOFOLLOW makes it fail if the entry has become a link since lstat.
  int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (link ? 0 : O_NOFOLLOW));
  struct stat st {};
  std::string why;
  if (fd < 0) why = std::strerror(errno);
  else if (fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) why = "it is not a regular file";
  std::string text;
  char buffer[256];
  // The text stops growing once it holds 4096 bytes, so a huge file costs little memory.
  for (ssize_t n = 0; why.empty() && (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::strerror(errno);
    else if (text.size() < 4096) text.append(buffer, size_t(n));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (why.empty() && !IsSecretText(text)) why = "it does not hold a device secret";
  // The secret is the player's key: keep the file private even if its mode was
  // widened. A link's target is not ours to change.
  if (why.empty() && !link && (st.st_mode & 077)) fchmod(fd, 0600);
  if (fd >= 0) close(fd);
  std::fill(buffer, buffer + sizeof buffer, '\0');
  if (!why.empty()) {
    Log::Error("games sign-in: " + file_ + " cannot be used (" + why + "); it is left as it is");
    return false;
  }
  secret_ = std::move(text);
  return true;
}

bool DeviceSignIn::MakeSecret() {
  std::string made = RandomSecret();
  if (made.empty()) {
    Log::Error("games sign-in: the system's random source failed");
    return false;
  }
  std::string error;
  if (!WriteFileAtomic(file_, made + "\n", &error)) {
    Log::Error("games sign-in: cannot keep the device account: " + error);
    return false;
  }
  // Set only after the write succeeded; otherwise this run would use an account that the next
  // start could not find.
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
  // Failures are posted too, so `done` runs later in either case. The queued step uses `this`, so
  // the client must still exist then.
  world_.Post([this, ok, done = std::move(done)] {
    // The token comes a few frames after the answer, as a phone service's does.
    if (ok) tokenFrame_ = world_.time().frameCount + tokenDelayFrames_;
    if (done) done(ok);
  });
}

std::string DeviceSignIn::IdToken() const {
  // With a delay of 3, an answer on frame 100 gives the token from frame 103 on.
  if (tokenFrame_ < 0 || world_.time().frameCount < tokenFrame_) return "";
  return secret_;
}

}  // namespace engine
