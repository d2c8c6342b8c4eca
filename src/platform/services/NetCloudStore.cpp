/*
 * Queues reads and writes of JSON records and carries them to the server on one worker thread. The
 * public calls check their input, add a job under mutex_ and wake the worker; Run takes the jobs
 * in order and passes each to RunWrite or RunRead, which reach the server through Send and post
 * their completions to the world. A write job names only a path: the change itself lives in the
 * outbox entry, which RunWrite looks up again whenever it retakes the lock. mutex_ is let go
 * during requests and file writes. SaveOutbox takes it itself, so it must be called without it.
 */
#include "platform/services/NetCloudStore.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/World.h"
#include "platform/services/CloudSession.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {

using Clock = std::chrono::steady_clock;

// The outbox is built from options_, so options_ must stay declared before it in the class. The
// worker starts last, because Run uses the loaded outbox and the queue at once.
NetCloudStore::NetCloudStore(World& world, NetCloudOptions options)
    : world_(world),
      options_(std::move(options)),
      outbox_(options_.outboxFile, options_.mergeRule, options_.retryFirstMs, options_.retryMaxMs) {
  mergeRule_ = options_.mergeRule;
  outbox_.Load();
  for (const auto& [path, entry] : outbox_.entries()) jobs_.push_back({Job::Kind::Write, path, "", {}});
  if (options_.session) options_.session->OnToken([this] { Wake(); });
  worker_ = std::thread([this] { Run(); });
}

NetCloudStore::~NetCloudStore() {
  // The session is shared and can outlive the store, and its callback holds this, so the callback
  // goes before anything else is torn down.
  if (options_.session) options_.session->OnToken({});
  {
    std::unique_lock lock(mutex_);
    // With the default time-out of 10000 ms the wait is 2000 ms; with one of 500 ms it is 500 ms.
    auto grace = std::chrono::milliseconds(std::min(options_.timeoutMs, 2000L));
    // An empty queue is not enough: the worker takes a job off the queue before running it, so
    // busy_ must be false too.
    idle_.wait_for(lock, grace, [this] { return jobs_.empty() && !busy_; });
    stop_ = true;
  }
  // Set only after the grace period, since it is the flag that makes the transport and a renewal
  // give up early. stop_ alone would let the worker finish its request first.
  stopping_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

size_t NetCloudStore::pendingWrites() const {
  std::lock_guard lock(mutex_);
  return outbox_.entries().size();
}

void NetCloudStore::SaveOutbox() {
  // Held over both the copy and the write, so that of two threads saving at once the one with the
  // older text cannot write last. mutex_ covers only the copy, which keeps callers from waiting on
  // the disk. The order is fileMutex_, then mutex_.
  std::lock_guard file(fileMutex_);
  std::string text;
  {
    std::lock_guard lock(mutex_);
    text = outbox_.Text();
  }
  outbox_.Write(text);
}

void NetCloudStore::Wake() {
  {
    std::lock_guard lock(mutex_);
    for (const auto& [path, entry] : outbox_.entries()) {
      // RunWrite is busy with this entry and will settle it or schedule its retry itself.
      if (entry.sending) continue;
      outbox_.Find(path)->retryAt = {};
      jobs_.push_back({Job::Kind::Write, path, "", {}});
    }
  }
  wake_.notify_all();
}

void NetCloudStore::SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done) {
  Write(at, std::move(json), nullptr, std::move(done));
}

void NetCloudStore::MergeJsonValue(const CloudRef& at, std::string json, std::string base, WriteDone done) {
  Write(at, std::move(json), &base, std::move(done));
}

void NetCloudStore::Write(const CloudRef& at, std::string json, const std::string* base, WriteDone done) {
  std::string problem = at.Problem();
  if (problem.empty() && at.keys().empty()) problem = "the root cannot be replaced";
  // With exceptions off, text that does not parse gives a discarded value, which is tested below
  // together with the base.
  CloudChange change{nlohmann::ordered_json::parse(json, nullptr, false), nlohmann::ordered_json()};
  if (base && !base->empty()) change.base = nlohmann::ordered_json::parse(*base, nullptr, false);
  if (problem.empty() && (change.value.is_discarded() || change.base.is_discarded())) problem = "the value is not JSON";
  if (!problem.empty()) {
    CloudWriteResult result{false, "cannot write at " + Printable(at.Path()) + ": " + problem};
    Log::Error("cloud store: " + result.error);
    world_.Post([result, done = std::move(done)] {
      if (done) done(result);
    });
    return;
  }
  // Without a rule that covers the path, a call to MergeJsonValue is sent as a plain replacement
  // and its base plays no part.
  bool merges = base && mergeRule_ && mergeRule_->Merges(at);
  {
    std::lock_guard lock(mutex_);
    // Counted under the same lock that adds the entry, so the count a read reports as
    // writesIncluded matches the outbox it was joined with.
    ++writesMade_;
    outbox_.Add(at, change, merges, std::move(done));
    // Two writes to one path queue two jobs. If the first job lands both changes, the second finds
    // no entry and returns.
    jobs_.push_back({Job::Kind::Write, at.Path(), "", {}});
  }
  SaveOutbox();  // in the outbox before the call returns
  wake_.notify_all();
}

// The path is checked with the key joined on, but the job keeps the two apart, because the result
// is stored under the key alone.
void NetCloudStore::GetOrderByKeyEqualTo(const CloudRef& at, std::string key, ReadDone done) {
  std::string problem = at.Child(key).Problem();
  if (!problem.empty()) {
    CloudReadTask task;
    task.error = "cannot read at " + Printable(at.Path()) + ": " + problem;
    Log::Error("cloud store: " + task.error);
    world_.Post([task = std::move(task), done = std::move(done)] {
      if (done) done(task);
    });
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({Job::Kind::Read, at.Path(), std::move(key), std::move(done)});
  }
  wake_.notify_all();
}

void NetCloudStore::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (jobs_.empty()) {
      // Nothing asked: sleep until the earliest retry is due.
      Clock::time_point next;
      // Retries are looked for only when the queue is empty, so requests already asked for go
      // first. A `next` of time_point::max() means no retry is waiting, and only a notify ends the
      // sleep.
      for (const std::string& path : outbox_.Due(Clock::now(), &next)) jobs_.push_back({Job::Kind::Write, path, "", {}});
      if (!jobs_.empty()) continue;
      if (next == Clock::time_point::max()) wake_.wait(lock);
      else wake_.wait_until(lock, next);
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before the lock is released; otherwise the destructor could see an empty queue and take
    // a running job for finished.
    busy_ = true;
    lock.unlock();
    if (job.kind == Job::Kind::Write) RunWrite(job.path);
    else RunRead(job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

CloudAnswer NetCloudStore::Send(CloudCall call) {
  CloudSession* session = options_.session.get();
  if (session) {
    call.token = session->Token();
    // A failed sign-in comes back as an answer with an error, so callers handle it like any failed
    // request: a write backs off and a read reports the reason.
    if (call.token.empty() && !session->Renew("", stopping_)) {
      CloudAnswer none;
      none.error = "the player is not signed in at the record service yet";
      return none;
    }
    if (call.token.empty()) call.token = session->Token();
  }
  CloudAnswer answer = options_.transport->Send(call, stopping_);
  // A token the server no longer takes (expired, or its key changed): sign in again, once.
  if (session && answer.status == 401 && session->Renew(call.token, stopping_)) {
    call.token = session->Token();
    answer = options_.transport->Send(call, stopping_);
  }
  std::fill(call.token.begin(), call.token.end(), '\0');
  return answer;
}

// When this returns false, `known` may already hold a discarded value and must not be used. A
// record holding JSON null is a success.
bool NetCloudStore::ReadServer(const std::vector<std::string>& keys, Known* known, std::string* error) {
  CloudCall call;
  call.kind = CloudCall::Kind::Read;
  call.keys = keys;
  CloudAnswer answer = Send(std::move(call));
  if (!answer.error.empty() || answer.status < 200 || answer.status >= 300) return *error = answer.Why(), false;
  known->value = nlohmann::ordered_json::parse(answer.body, nullptr, false);
  if (known->value.is_discarded()) return *error = "the answer is not JSON", false;
  known->etag = answer.etag;
  return true;
}

// True means a copy exists and the record may be overwritten; false means the caller must leave it
// alone. Only the worker gets here, so letting go of the lock between the check and the insert
// cannot keep a path twice.
bool NetCloudStore::KeepDamaged(const std::string& path, const nlohmann::ordered_json& stored, const std::string& damage) {
  {
    std::lock_guard lock(mutex_);
    if (damagedKept_.count(path)) return true;
  }
  std::string name = path;
  // The path a/b gives cloud-server-a-b.json.damaged-1. The path a-b shares that name, but
  // KeepCopy never replaces a file and moves on to damaged-2.
  std::replace(name.begin(), name.end(), '/', '-');
  std::string folder = std::filesystem::path(options_.outboxFile).parent_path().string();
  std::string why = "no data folder is set";
  std::string kept = options_.outboxFile.empty()
                         ? ""
                         : KeepCopy((folder.empty() ? "" : folder + "/") + "cloud-server-" + name + ".json", "damaged",
                                    stored.dump(), &why);
  if (kept.empty()) {
    Log::Error("cloud store: the server's record at " + path + " is damaged (" + damage + ") and cannot be kept (" + why +
               "); nothing is written over it");
    return false;
  }
  Log::Error("cloud store: the server's record at " + path + " is damaged (" + damage + "); it is kept in " + kept);
  std::lock_guard lock(mutex_);
  damagedKept_.insert(path);
  return true;
}

// The completion is handed over at this failure although the entry stays in the outbox for later
// tries.
void NetCloudStore::Failed(CloudOutbox::Entry& e, const std::string& path, const std::string& error, WriteDone* done) {
  long wait = outbox_.Failed(e);
  Log::Error("cloud store: the write at " + path + " failed (" + error + "); it is kept and tried again in " +
             std::to_string(wait) + " ms");
  *done = std::move(e.done);
}

// Runs one path's write until it lands, fails or is found already landed. A plain write sends its
// value with no condition. A merged one needs the server's record and tag first, and goes round
// again when the record changed in between.
void NetCloudStore::RunWrite(const std::string& path) {
  std::vector<std::string> keys;
  bool merges = false;
  std::optional<Known> known;
  {
    std::lock_guard lock(mutex_);
    CloudOutbox::Entry* e = outbox_.Find(path);
    if (!e) return;  // already acknowledged
    keys = e->keys;
    merges = e->merges;
    e->retryAt = {};
    // A tag is only good while nothing of ours may have landed since it was given.
    if (auto k = known_.find(path); merges && k != known_.end() && !e->sent) known = k->second;
  }
  CloudRef at = CloudRefOf(keys);
  WriteDone done;
  // The outbox is saved before the completion is posted, so the file already reflects the result
  // when the caller hears of it. Call it without the lock.
  auto finish = [&](CloudWriteResult result) {
    SaveOutbox();
    if (done) world_.Post([done = std::move(done), result] { done(result); });
  };
  // Under the lock: the entry is done, landed.
  auto landed = [&] {
    // The completion is taken out first, because Erase destroys the entry that holds it.
    done = std::move(outbox_.Find(path)->done);
    outbox_.Erase(path);
  };
  // With kConflictRounds at 5, a 412 in rounds 1 to 4 can lead to another merge; one in round 5
  // ends as a failure and waits for the back-off.
  for (int round = 1;; ++round) {
    if (merges && !known) {
      Known read;
      std::string error;
      if (!ReadServer(keys, &read, &error)) {
        {
          std::lock_guard lock(mutex_);
          CloudOutbox::Entry* e = outbox_.Find(path);
          if (!e) return;
          Failed(*e, path, "its record could not be read first: " + error, &done);
        }
        return finish({false, error});
      }
      known = std::move(read);
    }
    std::string body, ifMatch;
    bool again = false;  // the send in doubt, sent again as it was
    bool settled = false;  // it had landed, and nothing came after it
    CloudMerged merged;
    {
      std::lock_guard lock(mutex_);
      CloudOutbox::Entry* e = outbox_.Find(path);
      if (!e) return;
      // A body still in `sent` belongs to a send whose outcome is unknown, from an earlier try or
      // from the previous round. The record just obtained decides its fate before anything new is
      // merged.
      if (merges && e->sent) {
        CloudOutbox::Fate fate = CloudOutbox::FateOf(*e, known->value, known->etag);
        settled = !CloudOutbox::Settle(*e, fate);
        again = fate == CloudOutbox::Fate::InDoubt;
      }
      if (settled) {
        landed();
      } else if (again) {
        e->sending = true;
        // The old body goes out on its old tag, so the server takes it only if the record has not
        // changed since that tag was given.
        body = *e->sent;
        ifMatch = e->sentOn;
      } else {
        e->sending = true;
        e->after.reset();
        if (merges) {
          // A null record is passed as no record at all, so the rule can tell a first write from a
          // join.
          merged = mergeRule_->Merge(at, known->value.is_null() ? nullptr : &known->value, e->change);
          body = merged.value.dump();
          ifMatch = known->etag;
          // On disk before it goes: a kill after the server's commit never sends it twice.
          e->sent = body;
          e->sentOn = ifMatch;
        } else {
          body = e->change.value.dump();
        }
      }
    }
    if (settled) return finish({true, ""});
    // Runs after the merge has found the damage but before the send, so the damaged value is on
    // disk before anything can replace it. If it cannot be kept, the recorded send is settled as
    // lost, and the next try does not look for it on the server.
    if (!merged.damage.empty() && !KeepDamaged(path, known->value, merged.damage)) {
      {
        std::lock_guard lock(mutex_);
        CloudOutbox::Entry* e = outbox_.Find(path);
        if (!e) return;
        e->sending = false;
        CloudOutbox::Settle(*e, CloudOutbox::Fate::Lost);  // never sent
        Failed(*e, path, "the server's damaged record could not be kept", &done);
      }
      return finish({false, "the server's damaged record could not be kept"});
    }
    // Only merged sends record a body and a tag in the entry, so a plain write has nothing new to
    // save here.
    if (merges) SaveOutbox();
    CloudCall call;
    call.kind = CloudCall::Kind::Write;
    call.keys = keys;
    call.body = body;
    call.ifMatch = ifMatch;
    CloudAnswer answer = Send(std::move(call));
    nlohmann::ordered_json echoed = nlohmann::ordered_json::parse(answer.body, nullptr, false);
    bool answered = answer.error.empty() && answer.status != 0;
    if (answered && answer.status == 412 && merges && round < kConflictRounds && !echoed.is_discarded()) {
      // Another writer came between (or our own send in doubt landed): the record the
      // answer holds settles it at the top, and the rest is merged with it.
      {
        std::lock_guard lock(mutex_);
        CloudOutbox::Entry* e = outbox_.Find(path);
        if (!e) return;
        e->sending = false;
      }
      known = Known{std::move(echoed), answer.etag};
      if (known->etag.empty()) known.reset();  // no tag to send on: read it
      continue;
    }
    // A server that took the write echoes it as JSON; anything else (a captive
    // portal's page, a cut-off answer) is no acknowledgement.
    bool ok = answered && answer.status >= 200 && answer.status < 300 && !echoed.is_discarded();
    if (answered && answer.status >= 200 && answer.status < 300 && !ok) answer.error = "the answer is not JSON";
    CloudWriteResult result{ok, ""};
    {
      std::lock_guard lock(mutex_);
      CloudOutbox::Entry* e = outbox_.Find(path);
      if (!e) return;
      e->sending = false;
      if (ok) {
        e->backoffMs = 0;
        // The echoed value and its new tag let the next merge on this path skip the read. Without
        // a tag the remembered record is dropped, as it is now out of date.
        if (merges && !answer.etag.empty()) known_[path] = Known{std::move(echoed), answer.etag};
        else known_.erase(path);
        // A plain write recorded no body before it went, so it is filled in here for Settle; a
        // merged send keeps the one it has.
        e->sent = e->sent.value_or(body);
        // When Settle finds a change made during the send, the entry stays and its completion with
        // it. The job that Write queued for that change sends the rest.
        if (!CloudOutbox::Settle(*e, CloudOutbox::Fate::Landed)) landed();
      } else {
        if (answer.status == 412) result.error = "the record kept changing (" + std::to_string(round) + " merges)";
        else result.error = answer.Why();
        // A merged send stays in doubt until a record settles it; the next try reads one.
        known_.erase(path);
        Failed(*e, path, result.error, &done);
      }
    }
    return finish(result);
  }
}

void NetCloudStore::RunRead(Job& job) {
  CloudReadTask task;
  std::vector<std::string> keys = CloudPathKeys(job.path).value_or(std::vector<std::string>{});
  // An empty path is the root, so the record read is the one named by the key alone.
  if (job.path.empty()) keys.clear();
  keys.push_back(job.key);
  std::string path = CloudRefOf(keys).Path();
  Known found;
  if (!ReadServer(keys, &found, &task.error)) {
    Log::Error("cloud store: the read at " + job.path + " failed (" + task.error + ")");
  } else {
    task.status = CloudReadTask::Status::Completed;
    std::lock_guard lock(mutex_);
    if (!found.etag.empty()) known_[path] = found;
    // The caller's own writes that the server has not acknowledged yet are newer.
    task.writesIncluded = writesMade_;
    nlohmann::ordered_json value = found.value;
    if (const CloudOutbox::Entry* e = outbox_.Find(path)) {
      // Only what the answer does not contain yet is joined on: through the merge rule for a
      // merged entry, or by replacing the answer for a plain one.
      if (std::optional<CloudChange> rest = outbox_.Unsent(*e, value))
        value = e->merges ? mergeRule_->Merge(CloudRefOf(e->keys), value.is_null() ? nullptr : &value, *rest).value : rest->value;
    }
    // A record that does not exist leaves task.value without the key while the status is still
    // Completed, which sets it apart from a failed read.
    if (!value.is_null()) task.value[job.key] = std::move(value);
  }
  world_.Post([task = std::move(task), done = std::move(job.done)] {
    if (done) done(task);
  });
}

}  // namespace engine
