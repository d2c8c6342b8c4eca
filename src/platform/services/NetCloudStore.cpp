#include "platform/services/NetCloudStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/engine/World.h"
#include "platform/services/CurlLibrary.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecover.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Gives up a request at once when the store is shutting down.
int Abort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::atomic<bool>*>(stop) ? 1 : 0;
}

std::string Escape(const CurlLibrary& api, CURL* curl, const std::string& text) {
  char* escaped = api.easyEscape(curl, text.data(), int(text.size()));
  std::string out = escaped ? escaped : "";
  api.free(escaped);
  return out;
}

// A part of a parsed address, or "" when it has none.
std::string UrlPart(const CurlLibrary& api, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (api.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return "";
  std::string out = text;
  api.free(text);
  return out;
}

// localhost, 127.0.0.0/8 or ::1, as the URL parser writes the host.
bool ThisMachine(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  int parts[4], used = 0;
  if (std::sscanf(host.c_str(), "%3d.%3d.%3d.%3d%n", &parts[0], &parts[1], &parts[2], &parts[3], &used) != 4 ||
      size_t(used) != host.size())
    return false;
  return parts[0] == 127;
}

// The two writes of a path are the same record, whatever the order of their members.
bool Same(const nlohmann::ordered_json& stored, const std::string& sent) {
  nlohmann::json a = nlohmann::json::parse(stored.dump(), nullptr, false);
  nlohmann::json b = nlohmann::json::parse(sent, nullptr, false);
  return !a.is_discarded() && !b.is_discarded() && a == b;
}

nlohmann::ordered_json OutboxEntry(const CloudChange& change) {
  return {{"value", change.value}, {"base", change.base}};
}

CloudRef RefOf(const std::vector<std::string>& keys) {
  CloudRef r;
  for (const auto& k : keys) r = r.Child(k);
  return r;
}

// The keys of an outbox path, or none when one of them may not be used.
std::optional<std::vector<std::string>> PathKeys(const std::string& path) {
  std::vector<std::string> keys;
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    keys.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (RefuseCloudKey(keys.back())) return std::nullopt;
    if (slash == std::string::npos) return keys;
    start = slash + 1;
  }
}

}  // namespace

std::string RefuseCredentialAddress(const CurlLibrary& api, const std::string& address, bool* sendNothing) {
  *sendNothing = true;
  CURLU* url = api.url();
  if (!url) return "the address cannot be parsed";
  std::string why;
  if (api.urlSet(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
    why = "it is not an address";
  } else if (!UrlPart(api, url, CURLUPART_USER).empty() || !UrlPart(api, url, CURLUPART_PASSWORD).empty()) {
    why = "it holds user info (NAME@ before the host)";
  } else {
    std::string scheme = UrlPart(api, url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
      why = "it is not an http:// or https:// address";
    } else if (scheme == "http" && !ThisMachine(UrlPart(api, url, CURLUPART_HOST))) {
      *sendNothing = false;
      why = "it is plain http:// to another machine";
    }
  }
  api.urlCleanup(url);
  if (why.empty()) *sendNothing = false;
  return why;
}

NetCloudStore::NetCloudStore(World& world, NetCloudOptions options) : world_(world), options_(std::move(options)) {
  mergeRule_ = options_.mergeRule;
  std::string error;
  curl_ = CurlLibrary::Load(options_.curlLibrary, &error);
  if (!curl_)
    Log::Error("cloud store: the network library cannot be loaded (" + error +
               "); nothing reaches the server, and writes wait in the outbox");
  while (!options_.databaseUrl.empty() && options_.databaseUrl.back() == '/') options_.databaseUrl.pop_back();
  if (curl_) {
    bool sendNothing = false;
    std::string why = RefuseCredentialAddress(*curl_, options_.databaseUrl, &sendNothing);
    if (sendNothing) {
      addressRefused_ = true;
      Log::Error("cloud store: the database address is refused (" + why +
                 "); nothing reaches the server, and writes wait in the outbox");
    } else if (!why.empty() && !options_.auth.empty()) {
      // The credential would cross the network in the clear: it is not sent.
      Log::Error("cloud store: the database address is plain http:// to another machine; the credential is not sent");
      options_.auth.clear();
    }
  }
  LoadOutbox();
  for (const auto& [path, pending] : outbox_) jobs_.push_back({Job::Kind::Write, path, "", {}});
  worker_ = std::thread([this] { Run(); });
}

NetCloudStore::~NetCloudStore() {
  {
    std::unique_lock lock(mutex_);
    auto grace = std::chrono::milliseconds(std::min(options_.timeoutMs, 2000L));
    idle_.wait_for(lock, grace, [this] { return jobs_.empty() && !busy_; });
    stop_ = true;
  }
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
  const std::string& file = options_.outboxFile;
  if (file.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;
  std::optional<std::string> text = ReadFile(file);
  nlohmann::ordered_json parsed = nlohmann::ordered_json::object();
  std::string problem = "it cannot be read";
  if (!text || !ParseJsonObject(*text, &parsed, &problem)) {
    // Kept as it was for whoever looks into it; what was whole in it is sent.
    std::string why;
    std::string aside = MoveAside(file, "corrupt", &why);
    parsed = text ? RecoverJsonObject(*text) : nlohmann::ordered_json::object();
    if (aside.empty()) {
      keepOutboxFile_ = true;
      Log::Error("cloud store: " + file + " is damaged (" + problem + ") and cannot be moved aside (" + why +
                 "); this run keeps its unsent writes in memory");
    } else {
      Log::Error("cloud store: " + file + " is damaged (" + problem + "); it was moved to " + aside + ", and " +
                 std::to_string(parsed.size()) + " whole entries in it are kept");
    }
  }
  int dropped = 0;
  for (auto& [path, entry] : parsed.items()) {
    std::optional<std::vector<std::string>> keys = PathKeys(path);
    CloudChange change;
    if (entry.is_string()) {
      change.value = nlohmann::ordered_json::parse(entry.get<std::string>(), nullptr, false);  // an older outbox's entry
    } else if (entry.is_object() && entry.contains("value")) {
      change.value = entry["value"];
      change.base = entry.value("base", nlohmann::ordered_json());
    }
    if (!keys || keys->empty() || change.value.is_null() || change.value.is_discarded()) {
      ++dropped;
      continue;
    }
    Pending& p = outbox_[path];
    p.keys = *keys;
    p.change = std::move(change);
    p.merges = mergeRule_ && mergeRule_->Merges(RefOf(p.keys));
    p.generation = ++generations_;
  }
  if (dropped)
    Log::Error("cloud store: " + file + " holds " + std::to_string(dropped) + " entries that are not writes; they are dropped");
}

void NetCloudStore::SaveOutbox() {
  if (options_.outboxFile.empty() || keepOutboxFile_) return;
  std::lock_guard file(fileMutex_);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  {
    std::lock_guard lock(mutex_);
    for (const auto& [path, pending] : outbox_) out[path] = OutboxEntry(pending.change);
  }
  std::string error;
  if (!WriteFileAtomic(options_.outboxFile, out.dump(), &error)) Log::Error("cloud store: cannot keep unsent writes: " + error);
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
  std::string path = at.Path();
  bool merges = base && mergeRule_ && mergeRule_->Merges(at);
  {
    std::lock_guard lock(mutex_);
    ++writesMade_;
    auto join = [&](const CloudChange& earlier) { return merges ? mergeRule_->Then(at, earlier, change) : change; };
    auto found = outbox_.find(path);
    if (found == outbox_.end()) {
      Pending& p = outbox_[path];
      p.keys = at.keys();
      p.change = change;
      p.merges = merges;
    } else {
      // Joined with what is still pending: every change reaches the server once.
      Pending& p = found->second;
      bool joins = merges && p.merges;
      p.change = joins ? join(p.change) : change;
      p.merges = merges;
      if (p.sending || p.unanswered) p.after = p.after && joins ? join(*p.after) : change;
    }
    Pending& p = outbox_[path];
    p.generation = ++generations_;
    p.done = std::move(done);
    jobs_.push_back({Job::Kind::Write, path, "", {}});
  }
  SaveOutbox();  // in the outbox before the call returns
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
      for (const auto& [path, p] : outbox_)
        if (p.retryAt != Clock::time_point{}) next = std::min(next, p.retryAt);
      if (next == Clock::time_point::max()) {
        wake_.wait(lock);
      } else if (wake_.wait_until(lock, next) == std::cv_status::timeout) {
        for (auto& [path, p] : outbox_)
          if (p.retryAt != Clock::time_point{} && p.retryAt <= Clock::now()) {
            p.retryAt = {};
            jobs_.push_back({Job::Kind::Write, path, "", {}});
          }
      }
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    if (job.kind == Job::Kind::Write) RunWrite(job.path);
    else RunRead(job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

std::optional<CloudChange> NetCloudStore::Unsent(const Pending& p, const nlohmann::ordered_json& stored) const {
  // A send whose answer never came, found on the server: only what came after it is left.
  if (p.unanswered && Same(stored, *p.unanswered)) return p.after;
  return p.change;
}

bool NetCloudStore::ReadServer(const std::vector<std::string>& keys, nlohmann::ordered_json* value, std::string* error) {
  std::vector<std::string> parent(keys.begin(), keys.end() - 1);
  std::string parentPath = RefOf(parent).Path();
  const std::string& key = keys.back();
  Reply reply = Request("GET", parentPath, "orderBy=%22%24key%22&equalTo=%22" + key + "%22", nullptr);
  if (!reply.error.empty()) return *error = reply.error, false;
  if (reply.status < 200 || reply.status >= 300) return *error = "HTTP " + std::to_string(reply.status), false;
  nlohmann::ordered_json answer = nlohmann::ordered_json::parse(reply.body, nullptr, false);
  if (answer.is_discarded()) return *error = "the answer is not JSON", false;
  if (!answer.is_object() && !answer.is_null()) return *error = "the answer is not a JSON object", false;
  // A null member is the tree's way of saying there is none.
  auto found = answer.is_object() ? answer.find(key) : answer.end();
  *value = answer.is_object() && found != answer.end() ? *found : nlohmann::ordered_json();
  return true;
}

bool NetCloudStore::KeepDamaged(const std::string& path, const nlohmann::ordered_json& stored, const std::string& damage) {
  {
    std::lock_guard lock(mutex_);
    if (damagedKept_.count(path)) return true;
  }
  std::string name = path;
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

void NetCloudStore::Failed(Pending& p, const std::string& path, const std::string& error, WriteDone* done) {
  p.backoffMs = p.backoffMs == 0 ? options_.retryFirstMs : std::min(p.backoffMs * 2, options_.retryMaxMs);
  p.retryAt = Clock::now() + std::chrono::milliseconds(p.backoffMs);
  Log::Error("cloud store: the write at " + path + " failed (" + error + "); it is kept and tried again in " +
             std::to_string(p.backoffMs) + " ms");
  *done = std::move(p.done);
}

void NetCloudStore::RunWrite(const std::string& path) {
  std::vector<std::string> keys;
  bool merges = false;
  {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    if (it == outbox_.end()) return;  // already acknowledged
    keys = it->second.keys;
    merges = it->second.merges;
    it->second.retryAt = {};
  }
  CloudRef at = RefOf(keys);
  WriteDone done;
  auto finish = [&](CloudWriteResult result, bool landed) {
    if (landed) SaveOutbox();
    if (done) world_.Post([done = std::move(done), result] { done(result); });
  };
  nlohmann::ordered_json stored;
  if (merges) {
    std::string error;
    if (!ReadServer(keys, &stored, &error)) {
      {
        std::lock_guard lock(mutex_);
        auto it = outbox_.find(path);
        if (it == outbox_.end()) return;
        Failed(it->second, path, "its record could not be read first: " + error, &done);
      }
      return finish({false, error}, false);
    }
  }
  std::string body;
  uint64_t generation = 0;
  CloudMerged merged;
  {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    if (it == outbox_.end()) return;
    Pending& p = it->second;
    if (p.unanswered) {
      std::optional<CloudChange> rest = merges ? Unsent(p, stored) : std::optional<CloudChange>(p.change);
      p.unanswered.reset();
      if (!rest) {  // the last send had landed, and nothing came after it
        done = std::move(p.done);
        outbox_.erase(it);
        return finish({true, ""}, true);
      }
      p.change = *rest;
    }
    p.after.reset();
    p.sending = true;
    generation = p.generation;
    if (merges) merged = mergeRule_->Merge(at, stored.is_null() ? nullptr : &stored, p.change);
    body = merges ? merged.value.dump() : p.change.value.dump();
  }
  if (!merged.damage.empty() && !KeepDamaged(path, stored, merged.damage)) {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    if (it == outbox_.end()) return;
    it->second.sending = false;
    Failed(it->second, path, "the server's damaged record could not be kept", &done);
    return finish({false, "the server's damaged record could not be kept"}, false);
  }
  Reply reply = Request("PUT", path, "", &body);
  // A server that took the write echoes it as JSON; anything else (a captive
  // portal's page, a cut-off answer) is no acknowledgement.
  bool ok = reply.error.empty() && reply.status >= 200 && reply.status < 300 &&
            !nlohmann::json::parse(reply.body, nullptr, false).is_discarded();
  if (reply.error.empty() && reply.status >= 200 && reply.status < 300 && !ok) reply.error = "the answer is not JSON";
  CloudWriteResult result{ok, ""};
  {
    std::lock_guard lock(mutex_);
    auto it = outbox_.find(path);
    if (it == outbox_.end()) return;
    Pending& p = it->second;
    p.sending = false;
    if (ok) {
      p.backoffMs = 0;
      if (p.generation == generation) {
        done = std::move(p.done);
        outbox_.erase(it);
      } else if (p.after) {
        p.change = *p.after;  // what came while this one was under way
        p.after.reset();
      }
    } else {
      result.error = reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error;
      // No answer at all: it may have landed, which the next send's read will show.
      if (reply.status == 0 && merges) p.unanswered = body;
      else p.after.reset();
      Failed(p, path, result.error, &done);
    }
  }
  finish(result, ok);
}

void NetCloudStore::RunRead(Job& job) {
  CloudReadTask task;
  std::vector<std::string> keys = PathKeys(job.path).value_or(std::vector<std::string>{});
  if (job.path.empty()) keys.clear();
  keys.push_back(job.key);
  nlohmann::ordered_json found;
  if (!ReadServer(keys, &found, &task.error)) {
    Log::Error("cloud store: the read at " + job.path + " failed (" + task.error + ")");
  } else {
    task.status = CloudReadTask::Status::Completed;
    // The caller's own writes that the server has not acknowledged yet are newer.
    std::lock_guard lock(mutex_);
    task.writesIncluded = writesMade_;
    auto pending = outbox_.find(job.path + "/" + job.key);
    if (pending != outbox_.end()) {
      const Pending& p = pending->second;
      if (std::optional<CloudChange> rest = Unsent(p, found))
        found = p.merges ? mergeRule_->Merge(RefOf(p.keys), found.is_null() ? nullptr : &found, *rest).value : rest->value;
    }
    if (!found.is_null()) task.value[job.key] = std::move(found);
  }
  world_.Post([task = std::move(task), done = std::move(job.done)] {
    if (done) done(task);
  });
}

NetCloudStore::Reply NetCloudStore::Request(const char* method, const std::string& path, const std::string& query,
                                            const std::string* body) {
  Reply reply;
  if (!curl_) return reply.error = "the network library is not loaded", reply;
  if (addressRefused_) return reply.error = "the database address is refused", reply;
  const CurlLibrary& api = *curl_;
  CURL* curl = api.easyInit();
  if (!curl) return reply.error = "libcurl could not start a request", reply;
  std::string q = query;
  if (!options_.auth.empty()) q += (q.empty() ? "" : "&") + ("auth=" + Escape(api, curl, options_.auth));
  std::string url = Url(path, q);
  curl_slist* headers = api.slistAppend(nullptr, "Content-Type: application/json");
  api.easySetopt(curl, CURLOPT_URL, url.c_str());
  api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  api.easySetopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
  api.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  api.easySetopt(curl, CURLOPT_WRITEDATA, &reply.body);
  api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Abort);
  api.easySetopt(curl, CURLOPT_XFERINFODATA, &stopping_);
  api.easySetopt(curl, CURLOPT_CUSTOMREQUEST, method);
  if (body) {
    api.easySetopt(curl, CURLOPT_POSTFIELDS, body->data());
    api.easySetopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
  }
  CURLcode code = api.easyPerform(curl);
  if (code != CURLE_OK) reply.error = api.easyStrerror(code);
  else api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  api.slistFreeAll(headers);
  api.easyCleanup(curl);
  // The address held the credential: wipe it before the memory is reused.
  std::fill(url.begin(), url.end(), '\0');
  return reply;
}

}  // namespace engine
