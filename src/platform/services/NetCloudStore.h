#pragma once
// CloudStore over the network, in the common JSON-tree REST convention:
//   write  PUT {base}/users/{id}.json            (body: the record)
//   read   GET {base}/users.json?orderBy="$key"&equalTo="{id}"
// with the credential as the query parameter "auth". Requests run one at a time on
// a worker thread with connect and total time-outs (libcurl, opened when the store is
// made); completions come back through the world's main-thread queue. Without libcurl
// the store acts as if the server were unreachable: writes wait in the outbox.
//
// A write counts as landed when the server answers 2xx with JSON (it echoes the
// value). Writes are not lost: each one is first kept in `outboxFile` (written atomically),
// newest per path, and leaves it only when the server acknowledges it. A failed or
// timed-out write is retried with doubling back-off, also after a restart (the
// outbox is sent again on construction). A read answers with the caller's own
// pending writes laid over the server's answer. Neither the credential nor any
// address with it appears in a log line, and it is sent only over https:// (or
// http:// to this machine); redirects are not followed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/CloudStore.h"

namespace engine {

class World;
struct CurlLibrary;

struct NetCloudOptions {
  std::string databaseUrl;  // "https://host/base" or "http://127.0.0.1:8080"
  std::string auth;         // the credential; "" sends none
  long connectTimeoutMs = 3000;
  long timeoutMs = 10000;
  long retryFirstMs = 1000;
  long retryMaxMs = 60000;
  std::string outboxFile;   // where unacknowledged writes are kept
  std::string curlLibrary = "libcurl.so.4";  // the library file opened for the requests
};

class NetCloudStore : public CloudStore {
 public:
  NetCloudStore(World& world, NetCloudOptions options);
  // Gives the requests asked for so far a moment to finish (up to the total time-out,
  // at most 2 s), then stops the worker, cutting short a request still under way.
  // Writes that did not land stay in the outbox for the next start.
  ~NetCloudStore() override;

  void SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done = {}) override;
  void GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) override;

  // Writes not yet acknowledged by the server.
  size_t pendingWrites() const;

 private:
  struct Pending {
    std::string body;
    uint64_t generation = 0;
    std::chrono::steady_clock::time_point retryAt{};
    long backoffMs = 0;
    WriteDone done;
  };
  struct Job {
    enum class Kind { Write, Read } kind = Kind::Write;
    std::string path;  // the write's path, or the read's parent path
    std::string key;   // the read's key
    ReadDone done;
  };
  struct Reply {
    long status = 0;   // HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // transport error, "" when an answer came
  };

  void Run();
  void RunWrite(const std::string& path);
  void RunRead(Job& job);
  Reply Request(const char* method, const std::string& path, const std::string& query, const std::string* body);
  void SaveOutbox();
  void LoadOutbox();
  std::string Url(const std::string& path, const std::string& query) const;

  World& world_;
  NetCloudOptions options_;
  const CurlLibrary* curl_ = nullptr;  // null when libcurl could not be loaded
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool busy_ = false;  // the worker is running a job
  std::deque<Job> jobs_;
  std::map<std::string, Pending> outbox_;
  uint64_t generations_ = 0;
  bool stop_ = false;
  std::atomic<bool> stopping_{false};  // read by the transfer callback
  std::mutex fileMutex_;
  std::thread worker_;
};

}  // namespace engine
