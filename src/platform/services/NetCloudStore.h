#pragma once
// CloudStore over the network: the outbox (CloudOutbox) of what the server has not
// acknowledged, and a transport (CloudTransport) that carries each request. Requests
// run one at a time on a worker thread; completions come back through the world's
// main-thread queue. The store knows no address or wire format.
//
// Writes are not lost: each one is in the outbox file before the call returns, and
// leaves it only when the server acknowledges it (an answer of 2xx with a JSON
// body). A failed send is tried again with doubling back-off, also after a restart
// (the outbox is sent again on construction).
// Where the merge rule covers a path, a send writes the merge of the pending change
// with the server's record, conditionally: on the tag of the record as last read or
// written (If-Match), reading it first when no tag is known. A write refused because
// the record changed meanwhile (412) is merged again with the record that answer
// holds and sent with its tag, at most kConflictRounds times in one send. A damaged
// server record is first kept in `<outbox folder>/cloud-server-<path>.json.damaged-N`
// (one error line). A send whose answer never came counts as landed if the next read
// finds exactly it, so its change is not counted twice, also after a kill.
// With a session, every request carries the player's token; a refused token (401)
// signs in again once per request, and until the player is signed in nothing is sent
// (the outbox waits). A read answers with the caller's own pending writes joined to
// the server's answer.
#include <atomic>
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

#include "platform/services/CloudOutbox.h"
#include "platform/services/CloudStore.h"
#include "platform/services/CloudTransport.h"

namespace engine {

class World;
class CloudSession;

struct NetCloudOptions {
  std::shared_ptr<CloudTransport> transport;  // how the requests reach the server
  std::shared_ptr<CloudSession> session;      // the player's sign-in; null: requests carry no token
  long timeoutMs = 10000;                     // the transport's total time-out (bounds the shutdown's wait)
  long retryFirstMs = 1000;
  long retryMaxMs = 60000;
  std::string outboxFile;                     // where unacknowledged writes are kept
  std::shared_ptr<const CloudMergeRule> mergeRule;  // how writes join the server's values
};

class NetCloudStore : public CloudStore {
 public:
  // Sends merged so often in one go when other writers keep changing the record.
  static constexpr int kConflictRounds = 5;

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
  struct Job {
    enum class Kind { Write, Read } kind = Kind::Write;
    std::string path;  // the write's path, or the read's parent path
    std::string key;   // the read's key
    ReadDone done;
  };
  // A record as this store last read or wrote it, with the server's tag for it.
  struct Known {
    nlohmann::ordered_json value;
    std::string etag;
  };

  void Write(const CloudRef& at, std::string json, const std::string* base, WriteDone done);
  void Run();
  void RunWrite(const std::string& path);
  void RunRead(Job& job);
  // Sends `call` with the session's token; a refused token is renewed and the call
  // sent once more. Waits for no sign-in: without a token it answers at once.
  CloudAnswer Send(CloudCall call);
  // The server's record at `keys` and its tag, or false with `error`.
  bool ReadServer(const std::vector<std::string>& keys, Known* known, std::string* error);
  // A failed send: kept, tried again after the back-off. Under the lock.
  void Failed(CloudOutbox::Entry& e, const std::string& path, const std::string& error, WriteDone* done);
  // Keeps a damaged server value in the outbox folder, once a run per path.
  bool KeepDamaged(const std::string& path, const nlohmann::ordered_json& stored, const std::string& damage);
  // Every path of the outbox asked for again now (a token came).
  void Wake();
  void SaveOutbox();

  World& world_;
  NetCloudOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool busy_ = false;  // the worker is running a job
  std::deque<Job> jobs_;
  CloudOutbox outbox_;
  std::map<std::string, Known> known_;  // by path; only records whose tag the server gave
  std::set<std::string> damagedKept_;   // paths whose damaged server value was kept
  bool stop_ = false;
  std::atomic<bool> stopping_{false};   // read by the transport
  std::mutex fileMutex_;
  std::thread worker_;
};

}  // namespace engine
