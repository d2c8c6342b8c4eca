#pragma once
// Per-player sign-in. A device proves itself with its device secret (256 random
// bits, 64 hex digits); the server keeps only a lookup key (a digest of the secret)
// and a verifier (a salted PBKDF2 hash of it), compared in constant time. A signed
// in player gets a token:
//   v1.{userId}.{expires, unix seconds}.{base64url HMAC-SHA-256 of "v1.{userId}.{expires}"}
// signed with the server key. A token reaches only its own user's records.
#include <cstdint>
#include <optional>
#include <string>

namespace cloud {

class RecordStore;

class TokenSigner {
 public:
  explicit TokenSigner(std::string key) : key_(std::move(key)) {}

  std::string Issue(const std::string& userId, int64_t expiresAt) const;

  enum class Verdict { Valid, Expired, Invalid };
  // Checks the signature first, then the time; `userId` is set for a valid token.
  Verdict Check(const std::string& token, int64_t now, std::string* userId) const;

 private:
  std::string key_;
};

// Whether `secret` has the form of a device secret.
bool IsDeviceSecret(const std::string& secret);

struct SignInOutcome {
  enum class Kind { SignedIn, Created, Refused, Unavailable } kind = Kind::Unavailable;
  std::string userId;
  std::string error;
};

// Finds the account of `secret`, or makes one with a new random user id ("u-" and 24
// hex digits) the first time the secret is seen. Refused when the verifier does not
// match (a lookup key shared by two secrets).
SignInOutcome SignInDevice(RecordStore& store, const std::string& secret, int pbkdf2Iterations);

// The server key: from the environment variable TARVESSA_CLOUD_KEY (hex), else from
// `keyFile`, else from `<stateDir>/server.key`, made there (mode 0600) the first
// time. At least 32 bytes; a key file that others may read is refused. Nothing when
// the key cannot be had, with `error` naming the file and why.
std::optional<std::string> LoadServerKey(const std::string& keyFile, const std::string& stateDir, std::string* error);

// A secret read from a file that only its owner may read (the operator's key).
std::optional<std::string> ReadSecretFile(const std::string& file, std::string* error);

}  // namespace cloud
