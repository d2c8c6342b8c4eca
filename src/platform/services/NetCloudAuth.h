#pragma once
// The cloud authentication of the network store: signs the player in at the record
// service with the games sign-in's ID token (the device account's secret), through
// the session it shares with the store. The user id is the server's. A server that
// cannot be reached is an outage, not a refusal: the user kept for this device
// account is signed in offline (its writes wait in the outbox), and a device with
// none fails with the reason. Sign-ins run on a worker thread of their own; their
// completions come on a later frame through the main-thread queue.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/CloudAuth.h"

namespace engine {

class World;
class CloudSession;

class NetCloudAuth : public CloudAuth {
 public:
  // `displayName` names every user of this device ("" gives "Player" and the id's start).
  NetCloudAuth(World& world, std::shared_ptr<CloudSession> session, std::string displayName);
  // Cuts short a sign-in under way; its completion never comes.
  ~NetCloudAuth() override;

  void SignInWithCredential(Credential credential, std::function<void(const SignInTask&)> done) override;

 private:
  struct Job {
    std::string secret;
    std::function<void(const SignInTask&)> done;
  };
  void Run();

  World& world_;
  std::shared_ptr<CloudSession> session_;
  std::string displayName_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stop_ = false;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

}  // namespace engine
