#pragma once
// Saves off the main thread: one background thread replaces whole files atomically
// (WriteFileAtomic: temporary file, flush, rename, folder synced), one after another in
// the order they were asked for, so a slow disk never holds a frame and a later save
// never lands before an earlier one. A save queued right behind another of the same
// file that has not begun takes its place (the newer whole content wins, both
// completions are told). Completions are handed to `post` (the main-thread queue);
// none is posted after Detach. A kill leaves every file whole: the last save that
// landed, or the one before it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SaveWriter {
 public:
  // `ok` false with the reason in `error` when the file could not be replaced.
  using Done = std::function<void(bool ok, const std::string& error)>;
  using Post = std::function<void(std::function<void()>)>;

  // `post` must be safe to call from the writer's thread (World::Post is).
  explicit SaveWriter(Post post);
  // Lands every queued save, then ends the thread. Completions still due are dropped.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Queues `content` to replace the file at `path`; returns at once.
  void Write(std::string path, std::string content, Done done = {});
  // Waits until every save queued so far has landed (or failed); their completions are posted.
  void Flush();
  // From now on completions are not posted (the queue they go to is going away);
  // saves still land. Call before the owner of the main-thread queue is destroyed.
  void Detach();
  // Saves queued and not yet landed.
  size_t pending() const;

 private:
  struct Job {
    std::string path;
    std::string content;
    std::vector<Done> done;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;     // a job is queued, or the thread is to end
  std::condition_variable landed_;   // a job has landed
  std::deque<Job> queue_;            // not begun, oldest first
  size_t busy_ = 0;                  // jobs taken by the thread and not landed
  bool stop_ = false;
  Post post_;
  std::thread thread_;               // last: it starts once the rest is ready
};

}  // namespace engine
