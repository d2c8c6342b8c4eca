/*
 * Issues and checks player tokens, signs a device in by its secret, and loads keys from the
 * environment or from files. SignInDevice finds an account by a digest of the secret, makes one if
 * there is none, and in both cases checks the secret against the account's verifier before giving
 * out a user id. Issue and Check must build the signed text in the same way, label included, or
 * tokens already handed out stop being valid. The loaders return nothing on failure and write the
 * reason through `error`, which must point to a string.
 */
#include "cloud/Auth.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cloud/Crypto.h"
#include "cloud/storage/RecordStore.h"

namespace cloud {
namespace {

constexpr size_t kKeyBytes = 32;

// Trims the end only. A leading space stays and later makes FromHex fail.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

// The label "tarvessa-token/1:" is part of what is signed but not of the token, so a signature
// made with the same key for another purpose does not fit here. User "u-0a" expiring at 900 gives
// the body "v1.u-0a.900".
std::string TokenSigner::Issue(const std::string& userId, int64_t expiresAt) const {
  std::string body = "v1." + userId + "." + std::to_string(expiresAt);
  return body + "." + Base64Url(HmacSha256(key_, "tarvessa-token/1:" + body));
}

TokenSigner::Verdict TokenSigner::Check(const std::string& token, int64_t now, std::string* userId) const {
  // Base64url has no dots, so the last dot is where the signature starts.
  size_t signature = token.rfind('.');
  if (token.size() > 512 || token.rfind("v1.", 0) != 0 || signature == std::string::npos) return Verdict::Invalid;
  std::string body = token.substr(0, signature);
  // The signature is checked before the body is taken apart, so Expired is only said of a token
  // signed with this key.
  if (!SameSecret(token.substr(signature + 1), Base64Url(HmacSha256(key_, "tarvessa-token/1:" + body))))
    return Verdict::Invalid;
  size_t dot = body.rfind('.');
  // In "v1.u-0a.900" the last dot is at 7, and the user id is the 4 characters from index 3. A dot
  // at 3 means an empty id, and a dot at 2 means a field is missing.
  if (dot <= 3) return Verdict::Invalid;
  char* end = nullptr;
  long long expires = std::strtoll(body.c_str() + dot + 1, &end, 10);
  if (*end != '\0') return Verdict::Invalid;
  // A token is already expired in the second it names: expiry 900 at time 900 is Expired.
  if (expires <= now) return Verdict::Expired;
  *userId = body.substr(3, dot - 3);
  return Verdict::Valid;
}

// Upper-case digits are refused. SignInDevice hashes the text as written, so the same digits in
// another case would lead to another account.
bool IsDeviceSecret(const std::string& secret) {
  if (secret.size() != 64) return false;
  for (char c : secret)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

SignInOutcome SignInDevice(RecordStore& store, const std::string& secret, int pbkdf2Iterations) {
  // The kind starts as Unavailable, so the early returns below need to set only the error.
  SignInOutcome outcome;
  // The secret is 256 random bits, so a plain digest is a safe lookup key.
  std::string selector = Sha256Hex("tarvessa-device-selector/1:" + secret);
  auto matches = [&](const std::string& verifier) {
    // pbkdf2-sha256$ITERATIONS$SALT$HASH
    std::istringstream in(verifier);
    // The iteration count comes from the stored verifier, so changing pbkdf2Iterations affects new
    // accounts and old ones still match.
    std::string scheme, iterations, salt, hash;
    if (!std::getline(in, scheme, '$') || !std::getline(in, iterations, '$') || !std::getline(in, salt, '$') ||
        !std::getline(in, hash) || scheme != "pbkdf2-sha256")
      return false;
    // atoi gives 0 for text that is no number, and n > 0 then refuses the verifier.
    int n = std::atoi(iterations.c_str());
    return n > 0 && SameSecret(Pbkdf2Hex(secret, FromHex(salt), n), hash);
  };
  DeviceResult found = store.FindDevice(selector);
  if (found.status != StoreStatus::Ok) return outcome.error = found.error, outcome;
  if (!found.account) {
    std::string salt = RandomBytes(16), id = RandomBytes(12);
    if (salt.empty() || id.empty()) return outcome.error = "the random source failed", outcome;
    DeviceAccount made{"u-" + ToHex(id), "pbkdf2-sha256$" + std::to_string(pbkdf2Iterations) + "$" + ToHex(salt) +
                                               "$" + Pbkdf2Hex(secret, salt, pbkdf2Iterations)};
    // The account is taken from the store's answer, not from `made`, because the two differ when
    // another sign-in was first.
    found = store.AddDevice(selector, made);
    if (found.status != StoreStatus::Ok || !found.account) return outcome.error = found.error, outcome;
    // Another sign-in with the same secret may have made the account first.
    outcome.kind = found.account->userId == made.userId ? SignInOutcome::Kind::Created : SignInOutcome::Kind::SignedIn;
  } else {
    outcome.kind = SignInOutcome::Kind::SignedIn;
  }
  // Runs for new accounts as well. If another sign-in made the account, its salt differs from the
  // one made here, but the same secret still matches its verifier.
  if (!matches(found.account->verifier)) {
    outcome.kind = SignInOutcome::Kind::Refused;
    outcome.error = "the device secret does not match its account";
    return outcome;
  }
  outcome.userId = found.account->userId;
  return outcome;
}

std::optional<std::string> ReadSecretFile(const std::string& file, std::string* error) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return *error = file + ": " + std::strerror(errno), std::nullopt;
  // 077 covers each group and other permission bit, not just reading: mode 0640 leaves 040 and is
  // refused, 0600 leaves 0.
  if (st.st_mode & 077) return *error = file + ": others may read it (make it mode 0600)", std::nullopt;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // Tests the file stream, not `text`. An empty file sets the fail bit on `text` only, and is then
  // refused by the length test.
  if (!in) return *error = file + ": cannot be read", std::nullopt;
  std::string secret = Trim(text.str());
  if (secret.size() < 2 * kKeyBytes) return *error = file + ": holds fewer than 64 characters", std::nullopt;
  return secret;
}

std::optional<std::string> LoadServerKey(const std::string& keyFile, const std::string& stateDir, std::string* error) {
  auto decode = [&](const std::string& hex, const std::string& where) -> std::optional<std::string> {
    // FromHex returns "" for bad digits, so the length test catches malformed keys and short ones
    // alike.
    std::string key = FromHex(hex);
    if (key.size() < kKeyBytes) return *error = where + ": the key is not at least 64 hex digits", std::nullopt;
    return key;
  };
  // A variable that is set but empty is passed over. One that holds a bad key is an error and does
  // not fall back to the file.
  if (const char* env = std::getenv("TARVESSA_CLOUD_KEY"); env && *env) return decode(Trim(env), "TARVESSA_CLOUD_KEY");
  std::string file = keyFile.empty() ? stateDir + "/server.key" : keyFile;
  // Only the default file is ever made. A missing file that the caller named is left to
  // ReadSecretFile to report.
  if (keyFile.empty() && access(file.c_str(), F_OK) != 0) {
    // The first start: make the key, readable by this user only.
    std::string made = RandomBytes(kKeyBytes);
    if (made.empty()) return *error = "the random source failed", std::nullopt;
    // The result is ignored because the folder may already exist; if it could not be made, the
    // open below fails and gives the reason.
    mkdir(stateDir.c_str(), 0700);
    // O_EXCL refuses an existing file, so of two first starts at once one fails here and does not
    // overwrite the other's key.
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return *error = file + ": " + std::strerror(errno), std::nullopt;
    std::string text = ToHex(made) + "\n";
    bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    close(fd);
    if (!ok) return *error = file + ": cannot be written", std::nullopt;
  }
  // A key just made is read back like an existing one, so both pass the same mode and length
  // tests.
  auto text = ReadSecretFile(file, error);
  if (!text) return std::nullopt;
  return decode(*text, file);
}

}  // namespace cloud
