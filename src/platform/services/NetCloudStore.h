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
// value). Writes are not lost: each one is first kept in `outboxFile` (written
// atomically, before the call returns), joined per path with the writes still
// pending there, and leaves it only when the server acknowledges it. A failed or
// timed-out write is retried with doubling back-off, also after a restart (the
// outbox is sent again on construction). Where the merge rule covers a path, each
// send first reads the server's value there and writes the merge of the pending
// change with it, so the server's own progress is never written over; a damaged
// server value is first kept in `<outbox folder>/cloud-server-<path>.json.damaged-N`
// (one error line). A send whose answer never came is taken as landed when the next
// read finds exactly what it sent, so its change is not counted twice.
// A read answers with the caller's own pending writes joined to the server's answer.
// An outbox that is damaged (cut short, garbled, a NUL byte, unreadable) is moved
// aside (`.corrupt-<unix seconds>`) with one error line, and its whole entries are
// kept. Neither the credential nor any address with it appears in a log line. The
// address is read by libcurl's URL parser: one with user info (`user@host`) is
// refused and nothing is sent; the credential goes only over https:// or http:// to
// this machine (loopback); redirects are not followed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
  std::shared_ptr<const CloudMergeRule> mergeRule;  // how writes join the server's values
  std::string curlLibrary = "libcurl.so.4";  // the library file opened for the requests
};

// Why the credential may not go to `url` ("" when it may): an address the URL parser
// refuses, one with user info, a scheme other than http or https, or plain http:// to
// a host other than this machine (localhost, 127.0.0.0/8, ::1).
// `sendNothing` is set when nothing at all may go there (all but the last case).
std::string RefuseCredentialAddress(const CurlLibrary& curl, const std::string& url, bool* sendNothing);

class NetCloudStore : public CloudStore {
 public:
  NetCloudStore(World& world, NetCloudOptions options);
  // Gives the requests asked for so far a moment to finish (up to the total time-out,
  // at most 2 s), then stops the worker, cutting short a request still under way.
  // Writes that did not land stay in the outbox for the next start.
  ~NetCloudStore() override;

  void SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done = {}) override;
  void GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) override;
  void MergeJsonValue(const CloudRef& at, std::string json, std::string base, WriteDone done = {}) override;

  // Paths with writes not yet acknowledged by the server.
  size_t pendingWrites() const;

 private:
  struct Pending {
    std::vector<std::string> keys;  // the path's keys
    CloudChange change;             // every change not acknowledged, joined
    bool merges = false;            // joined to the server's value before it is sent
    // The changes since the last send began: what is left when that send landed.
    std::optional<CloudChange> after;
    // The body of a send whose answer never came (it may have landed).
    std::optional<std::string> unanswered;
    bool sending = false;           // a send of it is under way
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

  void Write(const CloudRef& at, std::string json, const std::string* base, WriteDone done);
  void Run();
  void RunWrite(const std::string& path);
  // A failed send: kept, tried again after the back-off. Under the lock.
  void Failed(Pending& p, const std::string& path, const std::string& error, WriteDone* done);
  // The server's value at `keys` (null when there is none), or false with `error`.
  bool ReadServer(const std::vector<std::string>& keys, nlohmann::ordered_json* value, std::string* error);
  // What of `p` the server's `stored` value still lacks; nullopt when it has it all.
  std::optional<CloudChange> Unsent(const Pending& p, const nlohmann::ordered_json& stored) const;
  // Keeps a damaged server value in the outbox folder, once a run per path.
  bool KeepDamaged(const std::string& path, const nlohmann::ordered_json& stored, const std::string& damage);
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
  std::set<std::string> damagedKept_;  // paths whose damaged server value was kept
  bool stop_ = false;
  bool addressRefused_ = false;        // the address is refused: nothing is sent
  bool keepOutboxFile_ = false;        // a damaged outbox could not be moved aside: never overwrite it
  std::atomic<bool> stopping_{false};  // read by the transfer callback
  std::mutex fileMutex_;
  std::thread worker_;
};

}  // namespace engine
