/*
 * Sends writes and reads to a REST server from one worker thread. A write goes into outbox_, keyed
 * by path, and a job naming that path goes into jobs_; the worker looks the body up when the job
 * runs, so it sends the latest one. Failed writes stay in the outbox with a retry time, which the
 * worker turns back into a job once its queue is empty. mutex_ guards the outbox, the queue and
 * the flags beside them, and is released during requests and disk writes. Callbacks are posted to
 * the world, not run on the worker.
 */
#include "platform/services/NetCloudStore.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/services/CurlLibrary.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl calls this for each piece of the answer and fails the transfer if the returned count
// differs from the bytes it handed over.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Gives up a request at once when the store is shutting down.
int Abort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // libcurl ends the transfer with an error when its progress callback returns non-zero.
  return *static_cast<const std::atomic<bool>*>(stop) ? 1 : 0;
}

// Percent-encodes text for a query. The buffer belongs to libcurl and has to go back through its
// own free, so it is copied first.
std::string Escape(const CurlLibrary& api, CURL* curl, const std::string& text) {
  char* escaped = api.easyEscape(curl, text.data(), int(text.size()));
  std::string out = escaped ? escaped : "";
  api.free(escaped);
  return out;
}

// https://, or http:// to this machine (a local server, tests).
bool EncryptedOrLocal(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  if (url.rfind("http://", 0) != 0) return false;
  std::string host = url.substr(7, url.find_first_of("/?#", 7) - 7);
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  return host == "127.0.0.1" || host == "localhost";
}

}  // namespace

NetCloudStore::NetCloudStore(World& world, NetCloudOptions options) : world_(world), options_(std::move(options)) {
  std::string error;
  curl_ = CurlLibrary::Load(options_.curlLibrary, &error);
  if (!curl_)
    Log::Error("cloud store: the network library cannot be loaded (" + error +
               "); nothing reaches the server, and writes wait in the outbox");
  while (!options_.databaseUrl.empty() && options_.databaseUrl.back() == '/') options_.databaseUrl.pop_back();
  const std::string& url = options_.databaseUrl;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    Log::Error("cloud store: the database address is not an http:// or https:// address; nothing reaches the server");
  if (!options_.auth.empty() && !EncryptedOrLocal(url)) {
    // The credential would cross the network in the clear: it is not sent.
    Log::Error("cloud store: the database address is plain http:// to another machine; the credential is not sent");
    options_.auth.clear();
  }
  LoadOutbox();
  // Only the path is queued, because the body is looked up in outbox_ when the job runs.
  for (const auto& [path, pending] : outbox_) jobs_.push_back({Job::Kind::Write, path, "", {}});
  // Started last: the lines above fill outbox_ and jobs_ without taking the lock.
  worker_ = std::thread([this] { Run(); });
}

NetCloudStore::~NetCloudStore() {
  {
    std::unique_lock lock(mutex_);
    auto grace = std::chrono::milliseconds(std::min(options_.timeoutMs, 2000L));
    // Both tests are needed, since a running job has already left jobs_. Failed writes waiting for
    // a retry are not in jobs_, so they do not hold up the shutdown.
    idle_.wait_for(lock, grace, [this] { return jobs_.empty() && !busy_; });
    stop_ = true;
  }
  // A separate atomic, because the transfer callback reads it without holding mutex_. It is set
  // after the grace period so that a request under way may finish first.
  stopping_ = true;
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

size_t NetCloudStore::pendingWrites() const {
  std::lock_guard lock(mutex_);
  return outbox_.size();
}

std::string NetCloudStore::Url(const std::string& path, const std::string& query) const {
  return options_.databaseUrl + "/" + path + ".json" + (query.empty() ? "" : "?" + query);
}

void NetCloudStore::LoadOutbox() {
  if (options_.outboxFile.empty()) return;
  auto text = ReadFile(options_.outboxFile);
  if (!text) return;
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("cloud store: " + options_.outboxFile + " is not a JSON object; its unsent writes are dropped");
    return;
  }
  for (auto& [path, body] : parsed.items()) {
    bool ok = body.is_string();
    // Checks the path key by key. The bound is <= so that a trailing slash is checked too:
    // "users/" yields "users" and then an empty key.
    for (size_t start = 0; ok && start <= path.size();) {
      size_t slash = path.find('/', start);
      std::string key = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      ok = RefuseCloudKey(key) == nullptr;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    if (!ok) {
      Log::Error("cloud store: " + options_.outboxFile + " holds a bad entry; it is dropped");
      continue;
    }
    // A reloaded write has no callback, as the caller that asked for it belonged to an earlier
    // run.
    outbox_[path] = Pending{body.get<std::string>(), ++generations_, {}, 0, {}};
  }
}

void NetCloudStore::SaveOutbox() {
  if (options_.outboxFile.empty()) return;
  // Held from the snapshot to the end of the file write. Otherwise the worker and a caller could
  // save at the same time and an older snapshot could land last. mutex_ is taken inside it, and is
  // not recursive, so callers must have released mutex_ first.
  std::lock_guard file(fileMutex_);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  {
    std::lock_guard lock(mutex_);
    for (const auto& [path, pending] : outbox_) out[path] = pending.body;
  }
  std::string error;
  if (!WriteFileAtomic(options_.outboxFile, out.dump(), &error)) Log::Error("cloud store: cannot keep unsent writes: " + error);
}

void NetCloudStore::SetRawJsonValue(const CloudRef& at, std::string json, WriteDone done) {
  std::string problem = at.Problem();
  if (problem.empty() && at.keys().empty()) problem = "the root cannot be replaced";
  if (problem.empty() && nlohmann::json::parse(json, nullptr, false).is_discarded()) problem = "the value is not JSON";
  if (!problem.empty()) {
    CloudWriteResult result{false, "cannot write at " + Printable(at.Path()) + ": " + problem};
    Log::Error("cloud store: " + result.error);
    world_.Post([result, done = std::move(done)] {
      if (done) done(result);
    });
    return;
  }
  std::string path = at.Path();
  {
    std::lock_guard lock(mutex_);
    // A newer write replaces an older pending one: only the latest record goes out.
    outbox_[path] = Pending{std::move(json), ++generations_, {}, 0, std::move(done)};
    // Two quick writes to one path queue two jobs. If the first lands the latest body, the second
    // finds no entry and does nothing.
    jobs_.push_back({Job::Kind::Write, path, "", {}});
  }
  SaveOutbox();
  wake_.notify_all();
}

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
      auto next = Clock::time_point::max();
      // An empty retryAt means that no retry is scheduled, because the write is queued or being
      // sent.
      for (const auto& [path, p] : outbox_)
        if (p.retryAt != Clock::time_point{}) next = std::min(next, p.retryAt);
      if (next == Clock::time_point::max()) {
        // Waking without cause is harmless: the loop goes round and tests stop_ and jobs_ again.
        wake_.wait(lock);
      } else if (wake_.wait_until(lock, next) == std::cv_status::timeout) {
        for (auto& [path, p] : outbox_)
          if (p.retryAt != Clock::time_point{} && p.retryAt <= Clock::now()) {
            // Cleared as the job is queued, so one due retry does not produce a second job.
            p.retryAt = {};
            jobs_.push_back({Job::Kind::Write, path, "", {}});
          }
      }
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // A request can last as long as the total time-out; callers must be able to queue work
    // meanwhile.
    lock.unlock();
    if (job.kind == Job::Kind::Write) RunWrite(job.path);
    else RunRead(job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

void NetCloudStore::RunWrite(const std::string& path) {
  std::string body;
  uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    if (it == outbox_.end()) return;  // already acknowledged
    body = it->second.body;
    generation = it->second.generation;
    // A job queued earlier may run while a retry is scheduled. This attempt takes the retry's
    // place, and a failure sets a new time.
    it->second.retryAt = {};
  }
  Reply reply = Request("PUT", path, "", &body);
  // A server that took the write echoes it as JSON; anything else (a captive
  // portal's page, a cut-off answer) is no acknowledgement.
  bool ok = reply.error.empty() && reply.status >= 200 && reply.status < 300 &&
            !nlohmann::json::parse(reply.body, nullptr, false).is_discarded();
  if (reply.error.empty() && reply.status >= 200 && reply.status < 300 && !ok) reply.error = "the answer is not JSON";
  WriteDone done;
  CloudWriteResult result{ok, ""};
  {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    // The entry may have changed while the lock was released. If generation 5 was sent and 6 was
    // stored meanwhile, the answer to 5 says nothing about 6, which has its own job.
    if (it == outbox_.end() || it->second.generation != generation) return;  // a newer write replaced it
    if (ok) {
      done = std::move(it->second.done);
      outbox_.erase(it);
    } else {
      Pending& p = it->second;
      // With the default options the waits are 1000, 2000, 4000, 8000, 16000 and 32000 ms, then
      // 60000, since 64000 exceeds the limit.
      p.backoffMs = p.backoffMs == 0 ? options_.retryFirstMs : std::min(p.backoffMs * 2, options_.retryMaxMs);
      p.retryAt = Clock::now() + std::chrono::milliseconds(p.backoffMs);
      result.error = reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error;
      Log::Error("cloud store: the write at " + path + " failed (" + result.error + "); it is kept and tried again in " +
                 std::to_string(p.backoffMs) + " ms");
      // The caller hears of the first outcome only; later retries go on without a notice.
      done = std::move(p.done);
    }
  }
  // A failure changes just the retry fields, which are not saved, so the file needs rewriting only
  // when an entry leaves.
  if (ok) SaveOutbox();
  if (done) world_.Post([done = std::move(done), result] { done(result); });
}

void NetCloudStore::RunRead(Job& job) {
  CloudReadTask task;
  // %22 is a double quote and %24 a dollar sign, so the key 7 asks for orderBy="$key"&equalTo="7".
  std::string query = "orderBy=%22%24key%22&equalTo=%22" + job.key + "%22";
  Reply reply = Request("GET", job.path, query, nullptr);
  if (!reply.error.empty()) {
    task.error = reply.error;
  } else if (reply.status < 200 || reply.status >= 300) {
    task.error = "HTTP " + std::to_string(reply.status);
  } else {
    nlohmann::ordered_json answer = nlohmann::ordered_json::parse(reply.body, nullptr, false);
    if (answer.is_discarded()) task.error = "the answer is not JSON";
    else if (!answer.is_object() && !answer.is_null()) task.error = "the answer is not a JSON object";
    else {
      // A null answer, or one without the key, still completes; the empty value tells the caller
      // that nothing is there.
      task.status = CloudReadTask::Status::Completed;
      auto found = answer.is_object() ? answer.find(job.key) : answer.end();
      // A null member is the tree's way of saying there is none.
      if (answer.is_object() && found != answer.end() && !found->is_null()) task.value[job.key] = *found;
    }
  }
  if (task.status == CloudReadTask::Status::Completed) {
    // The caller's own writes that the server has not acknowledged yet are newer.
    std::lock_guard lock(mutex_);
    // Outbox entries are keyed by full path, so reading key 7 below users looks for users/7.
    auto pending = outbox_.find(job.path + "/" + job.key);
    if (pending != outbox_.end()) {
      auto mine = nlohmann::ordered_json::parse(pending->second.body, nullptr, false);
      if (!mine.is_discarded()) task.value[job.key] = std::move(mine);
    }
  } else {
    Log::Error("cloud store: the read at " + job.path + " failed (" + task.error + ")");
  }
  world_.Post([task = std::move(task), done = std::move(job.done)] {
    if (done) done(task);
  });
}

NetCloudStore::Reply NetCloudStore::Request(const char* method, const std::string& path, const std::string& query,
                                            const std::string* body) {
  Reply reply;
  // The comma expression sets the error and then returns the reply, with status still 0.
  if (!curl_) return reply.error = "the network library is not loaded", reply;
  const CurlLibrary& api = *curl_;
  CURL* curl = api.easyInit();
  if (!curl) return reply.error = "libcurl could not start a request", reply;
  std::string q = query;
  if (!options_.auth.empty()) q += (q.empty() ? "" : "&") + ("auth=" + Escape(api, curl, options_.auth));
  std::string url = Url(path, q);
  curl_slist* headers = api.slistAppend(nullptr, "Content-Type: application/json");
  api.easySetopt(curl, CURLOPT_URL, url.c_str());
  // Following redirects is off by default in libcurl and stays so here; a 301 comes back as a
  // status and counts as a failure.
  api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which is unsuitable off the main thread.
  api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  api.easySetopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
  api.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  api.easySetopt(curl, CURLOPT_WRITEDATA, &reply.body);
  // libcurl calls the progress function only when NOPROGRESS is 0; without this line a shutdown
  // could not cut a request short.
  api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Abort);
  api.easySetopt(curl, CURLOPT_XFERINFODATA, &stopping_);
  // Replaces only the method name. POSTFIELDS below would otherwise make the request a POST
  // instead of a PUT.
  api.easySetopt(curl, CURLOPT_CUSTOMREQUEST, method);
  if (body) {
    // libcurl does not copy this data, so the body must outlive easyPerform; RunWrite keeps it in
    // a local.
    api.easySetopt(curl, CURLOPT_POSTFIELDS, body->data());
    api.easySetopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
  }
  CURLcode code = api.easyPerform(curl);
  // A 404 is still CURLE_OK here, as the transfer itself worked, so callers must check both error
  // and status.
  if (code != CURLE_OK) reply.error = api.easyStrerror(code);
  else api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  // The request uses the header list until easyPerform returns, so it cannot be freed earlier.
  api.slistFreeAll(headers);
  api.easyCleanup(curl);
  // The address held the credential: wipe it before the memory is reused.
  std::fill(url.begin(), url.end(), '\0');
  return reply;
}

}  // namespace engine
