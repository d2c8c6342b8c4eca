/*
 * Passes whole-file saves to one background thread through queue_, with mutex_ guarding the state
 * both sides share. Write queues a job and wakes Run, which takes the oldest, writes it unlocked
 * and posts its completions; Flush waits for an empty queue and no job in hand.
 */
#include "platform/store/SaveWriter.h"

#include <utility>

#include "platform/store/AtomicFile.h"

namespace engine {

SaveWriter::SaveWriter(Post post) : post_(std::move(post)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex_);
    post_ = nullptr;
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SaveWriter::Write(std::string path, std::string content, Done done) {
  {
    std::lock_guard lock(mutex_);
    // Only the newest job may be merged: for saves A, B, A the last stays separate, keeping the
    // order.
    if (!queue_.empty() && queue_.back().path == path) {
      // The file is rewritten whole: the newer content stands for both saves.
      queue_.back().content = std::move(content);
      if (done) queue_.back().done.push_back(std::move(done));
      return;
    }
    Job job{std::move(path), std::move(content), {}};
    if (done) job.done.push_back(std::move(done));
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SaveWriter::Flush() {
  std::unique_lock lock(mutex_);
  landed_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void SaveWriter::Detach() {
  std::lock_guard lock(mutex_);
  post_ = nullptr;
}

size_t SaveWriter::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + busy_;
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything has landed
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    // Unlocked so that callers need not wait for the disk; busy_ already counts this job, so Flush
    // keeps waiting.
    lock.unlock();
    std::string error;
    bool ok = WriteFileAtomic(job.path, job.content, &error);
    lock.lock();
    // Runs under mutex_, so post_ must not call back into this writer.
    if (post_ && !job.done.empty())
      post_([done = std::move(job.done), ok, error = std::move(error)] {
        for (const auto& d : done) d(ok, error);
      });
    --busy_;
    landed_.notify_all();
  }
}

}  // namespace engine
