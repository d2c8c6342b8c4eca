/*
 * Signs the player in through the transport and holds the secret and token in memory. SignIn and
 * Renew both go through Ask, which sends the request, sorts the answer into signed in, offline or
 * refused, and stores what it brought. `signMutex_` is taken before `mutex_` and held across the
 * network wait, while `mutex_` covers only the fields, so Token can answer during a sign-in. A new
 * token is announced after both locks are released, so the listener may call Token.
 */
#include "platform/services/CloudSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/services/CloudStore.h"
#include "platform/services/Sha256.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

// Ties a kept user id to its server and device account without keeping the secret.
std::string DeviceDigest(const std::string& server, const std::string& secret) {
  // The server is part of the digest, so the same device account at another server does not match
  // the kept id. Changing this text in any way orphans the ids already kept.
  return Sha256Hex("tarvessa-device-account/1:" + server + "\n" + secret).substr(0, 32);
}

// An answer that says the server is away (or overloaded), not that it refused.
bool Outage(const CloudAnswer& a) { return a.status == 0 || a.status == 429 || a.status >= 500; }

}  // namespace

CloudSession::CloudSession(std::shared_ptr<CloudTransport> transport, std::string server, std::string accountFile)
    : transport_(std::move(transport)), server_(std::move(server)), accountFile_(std::move(accountFile)) {}

CloudSession::~CloudSession() {
  std::fill(secret_.begin(), secret_.end(), '\0');
  std::fill(token_.begin(), token_.end(), '\0');
}

std::string CloudSession::KeptUser(const std::string& secret) const {
  if (accountFile_.empty()) return "";
  std::optional<std::string> text = ReadFile(accountFile_);
  nlohmann::json kept = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  // A missing, unparsable or non-object file ends here too, as does one written for another
  // secret.
  if (!kept.is_object() || kept.value("device", "") != DeviceDigest(server_, secret)) return "";
  std::string id = kept.value("userId", "");
  return RefuseCloudKey(id) ? "" : id;
}

void CloudSession::KeepUser(const std::string& secret, const std::string& userId) const {
  // Skips the write when the file already holds this id, so renewals do not rewrite it each time.
  if (accountFile_.empty() || KeptUser(secret) == userId) return;
  std::string error;
  nlohmann::json kept = {{"device", DeviceDigest(server_, secret)}, {"userId", userId}};
  if (!WriteFileAtomic(accountFile_, kept.dump(), &error))
    Log::Error("cloud sign-in: cannot keep the user id for starts without the server: " + error);
}

CloudSignIn CloudSession::Ask(const std::string& secret, const std::atomic<bool>& cancel) {
  CloudSignIn out;
  CloudCall call;
  call.kind = CloudCall::Kind::SignIn;
  call.body = secret;
  CloudAnswer answer = transport_->Send(call, cancel);
  std::fill(call.body.begin(), call.body.end(), '\0');
  // A 503 with a kept id gives Offline, and without one Refused. A 401 is no outage and is refused
  // below, even when an id is kept.
  if (Outage(answer)) {
    out.userId = KeptUser(secret);
    out.kind = out.userId.empty() ? CloudSignIn::Kind::Refused : CloudSignIn::Kind::Offline;
    out.error = "the record service cannot be reached (" + answer.Why() + ")";
    return out;
  }
  if (answer.status != 200) {
    out.error = "the record service refused the device account (" + answer.Why() + ")";
    return out;
  }
  nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
  std::string id = body.is_object() && body.contains("userId") && body["userId"].is_string() ? body["userId"].get<std::string>() : "";
  std::string token = body.is_object() && body.contains("token") && body["token"].is_string() ? body["token"].get<std::string>() : "";
  double life = body.is_object() && body.contains("expiresIn") && body["expiresIn"].is_number() ? body["expiresIn"].get<double>() : 0;
  // A missing or wrongly typed field became "" or 0 above, so this one check catches it. It comes
  // before anything is stored: a bad answer leaves the earlier token and secret in place.
  if (id.empty() || RefuseCloudKey(id) || token.empty() || token.size() > 4096 || life <= 0) {
    out.error = "the record service's sign-in answer is not understood";
    return out;
  }
  // Renewed a little before the server would refuse it: a tenth of its life, at most a minute.
  double margin = std::min(60.0, life / 10);
  {
    std::lock_guard lock(mutex_);
    std::fill(token_.begin(), token_.end(), '\0');
    token_ = std::move(token);
    secret_ = secret;
    // A life of 3600 s gives a margin of 60 and renewal after 3540 s; a life of 100 s gives 10 and
    // 90 s.
    renewAt_ = Clock::now() + std::chrono::milliseconds(int64_t((life - margin) * 1000));
  }
  // File work, so done after `mutex_` is released, to keep Token from waiting on the disk.
  KeepUser(secret, id);
  out.kind = CloudSignIn::Kind::SignedIn;
  out.userId = id;
  return out;
}

CloudSignIn CloudSession::SignIn(const std::string& secret, const std::atomic<bool>& cancel) {
  CloudSignIn out;
  {
    std::lock_guard sign(signMutex_);
    out = Ask(secret, cancel);
    if (out.kind == CloudSignIn::Kind::Offline) {
      // Kept for the store's next try: the server may be back by then.
      std::lock_guard lock(mutex_);
      // Without it Renew would find no secret and give up. A refused secret is not stored, so an
      // earlier one stays.
      secret_ = secret;
    }
  }
  if (out.kind == CloudSignIn::Kind::SignedIn) Announce();
  return out;
}

std::string CloudSession::Token() const {
  std::lock_guard lock(mutex_);
  if (token_.empty() || Clock::now() >= renewAt_) return "";
  return token_;
}

bool CloudSession::Renew(const std::string& stale, const std::atomic<bool>& cancel) {
  CloudSignIn out;
  {
    std::lock_guard sign(signMutex_);
    std::string secret;
    {
      std::lock_guard lock(mutex_);
      // When two threads are refused with the same token, the second waits on `signMutex_`, then
      // finds a token other than `stale` and returns without another request.
      bool fresh = !token_.empty() && token_ != stale && Clock::now() < renewAt_;
      if (fresh) return true;  // another thread signed in meanwhile
      secret = secret_;
    }
    if (secret.empty()) return false;  // nobody signed in yet in this run
    // Called with `mutex_` released, as Ask locks it itself and the mutex is not recursive.
    out = Ask(secret, cancel);
    std::fill(secret.begin(), secret.end(), '\0');
  }
  // Offline is a failure here: a kept user id brings no token to send.
  if (out.kind != CloudSignIn::Kind::SignedIn) {
    Log::Error("cloud sign-in: signing in again failed (" + out.error + ")");
    return false;
  }
  Announce();
  return true;
}

void CloudSession::OnToken(std::function<void()> listener) {
  // Waits for a listener that is running, so once OnToken({}) returns the old one is neither
  // running nor called again.
  std::lock_guard lock(listenerMutex_);
  listener_ = std::move(listener);
}

void CloudSession::Announce() {
  // Held while the listener runs, so the listener must not call OnToken, nor SignIn or Renew,
  // which come back here on success.
  std::lock_guard lock(listenerMutex_);
  if (listener_) listener_();
}

}  // namespace engine
