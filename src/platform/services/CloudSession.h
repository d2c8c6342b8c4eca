#pragma once
// CloudSession: the player's sign-in at the record service, shared by the network
// store and its cloud authentication. It signs in with the device account's secret
// (a SignIn call of the transport), and keeps the secret and the token it gets in
// memory only: neither is logged, written to a file or put in an address. The token
// is renewed shortly before it expires, and again whenever the server refuses it.
// The user id is the server's. The last one signed in is kept, with a digest of the
// secret it belongs to, in `accountFile`, so that a start while the server cannot be
// reached plays on as that user and its writes wait in the outbox.
// Thread-safe: the store's and the authentication's workers call it.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/CloudTransport.h"

namespace engine {

struct CloudSignIn {
  enum class Kind {
    SignedIn,  // the server signed the player in: `userId`, and a token is held
    Offline,   // no answer from the server: `userId` is the one kept for this device account
    Refused,   // the server refused, or no user id is known: `error`
  };
  Kind kind = Kind::Refused;
  std::string userId;
  std::string error;
};

class CloudSession {
 public:
  // `server` names the service the user ids belong to (its address).
  CloudSession(std::shared_ptr<CloudTransport> transport, std::string server, std::string accountFile);
  ~CloudSession();
  CloudSession(const CloudSession&) = delete;
  CloudSession& operator=(const CloudSession&) = delete;

  // Signs in with the device secret `secret` (64 hex digits); waits for the answer.
  CloudSignIn SignIn(const std::string& secret, const std::atomic<bool>& cancel);
  // The token to send: "" until a sign-in succeeded, and once it is about to expire.
  std::string Token() const;
  // The server refused `stale` (or there is no token): signs in again with the kept
  // secret unless another thread already did. True when a token is held afterwards.
  bool Renew(const std::string& stale, const std::atomic<bool>& cancel);
  // Runs `listener` (on the signing thread) whenever a new token is held; {} removes it.
  void OnToken(std::function<void()> listener);

  CloudTransport& transport() { return *transport_; }

 private:
  using Clock = std::chrono::steady_clock;
  // Under signMutex_: the sign-in request and what its answer says.
  CloudSignIn Ask(const std::string& secret, const std::atomic<bool>& cancel);
  std::string KeptUser(const std::string& secret) const;
  void KeepUser(const std::string& secret, const std::string& userId) const;
  void Announce();

  std::shared_ptr<CloudTransport> transport_;
  std::string server_;
  std::string accountFile_;
  std::mutex signMutex_;          // one sign-in at a time
  mutable std::mutex mutex_;      // the fields below
  std::string secret_;
  std::string token_;
  Clock::time_point renewAt_{};   // when the token is treated as expired
  std::mutex listenerMutex_;
  std::function<void()> listener_;
};

}  // namespace engine
