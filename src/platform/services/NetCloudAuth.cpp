/*
 * Signs users in on one worker thread, so the caller does not wait for the session.
 * SignInWithCredential queues a job, Run takes them one at a time in order, and results return
 * through the world's posted calls. The mutex guards the queue and the stop flag.
 */
#include "platform/services/NetCloudAuth.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/services/CloudSession.h"
#include "platform/store/Log.h"

namespace engine {

NetCloudAuth::NetCloudAuth(World& world, std::shared_ptr<CloudSession> session, std::string displayName)
    : world_(world), session_(std::move(session)), displayName_(std::move(displayName)) {
  worker_ = std::thread([this] { Run(); });
}

NetCloudAuth::~NetCloudAuth() {
  {
    // Set under the lock so the worker can't miss it between its check and its wait.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  cancel_ = true;
  wake_.notify_all();
  worker_.join();
  // Jobs still queued are dropped without calling `done`; after the join no lock is needed.
  for (Job& job : jobs_) std::fill(job.secret.begin(), job.secret.end(), '\0');
}

void NetCloudAuth::SignInWithCredential(Credential credential, std::function<void(const SignInTask&)> done) {
  if (credential.idToken.empty()) {
    SignInTask task;
    task.error = "the credential holds no ID token";
    world_.Post([task, done = std::move(done)] {
      if (done) done(task);
    });
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(credential.idToken), std::move(done)});
  }
  wake_.notify_all();
}

void NetCloudAuth::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (stop_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Released during the sign-in so new requests can still queue.
    lock.unlock();
    CloudSignIn signIn = session_->SignIn(job.secret, cancel_);
    std::fill(job.secret.begin(), job.secret.end(), '\0');
    SignInTask task;
    if (signIn.kind == CloudSignIn::Kind::Refused) {
      task.error = signIn.error;
    } else {
      task.status = SignInTask::Status::Completed;
      task.user.userId = signIn.userId;
      // With no display name, id "ab12cd34" gives "Player 12cd"; an id of two characters or fewer
      // is used whole.
      task.user.displayName = displayName_.empty() ? "Player " + (signIn.userId.size() > 2 ? signIn.userId.substr(2, 4) : signIn.userId) : displayName_;
      if (signIn.kind == CloudSignIn::Kind::Offline)
        Log::Error("cloud sign-in: " + signIn.error + "; playing on as the last user of this device, whose saves wait "
                   "in the outbox");
    }
    lock.lock();
    // Checked and posted under the lock, so nothing is posted once stop_ is set.
    if (stop_) return;
    world_.Post([task = std::move(task), done = std::move(job.done)] {
      if (done) done(task);
    });
  }
}

}  // namespace engine
