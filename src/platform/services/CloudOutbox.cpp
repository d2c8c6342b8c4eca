/*
 * Holds the writes the server has not acknowledged in a map by path, and turns that map into one
 * JSON text and back. Add joins a new change into its path's entry, Failed and Due run the retry
 * clock, and FateOf followed by Settle decides what is left of a send whose answer never came.
 * Each entry keeps two views of its changes: `change` is everything unacknowledged, `after` only
 * what came since a send began, so settling is a choice between the two. Load runs before the
 * other calls, and Write puts out a text that Text took earlier.
 */
#include "platform/services/CloudOutbox.h"

#include <algorithm>
#include <filesystem>

#include "platform/store/AtomicFile.h"
#include "platform/store/JsonRecover.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

// The two values are the same record, whatever the order of their members.
bool Same(const nlohmann::ordered_json& stored, const std::string& sent) {
  // Both sides are parsed into plain json, which sorts object members, because ordered_json would
  // compare their order too. Text that does not parse gives a discarded value and counts as
  // different.
  nlohmann::json a = nlohmann::json::parse(stored.dump(), nullptr, false);
  nlohmann::json b = nlohmann::json::parse(sent, nullptr, false);
  return !a.is_discarded() && !b.is_discarded() && a == b;
}

nlohmann::ordered_json ChangeJson(const CloudChange& change) {
  return {{"value", change.value}, {"base", change.base}};
}

// A change as the file keeps it; nullopt when the entry holds none.
std::optional<CloudChange> ChangeOf(const nlohmann::ordered_json& entry) {
  CloudChange change;
  if (entry.is_string()) {
    change.value = nlohmann::ordered_json::parse(entry.get<std::string>(), nullptr, false);  // an older outbox's entry
  } else if (entry.is_object() && entry.contains("value")) {
    change.value = entry["value"];
    change.base = entry.value("base", nlohmann::ordered_json());
  }
  // A null value is no change, so Load counts such an entry among the dropped ones.
  if (change.value.is_null() || change.value.is_discarded()) return std::nullopt;
  return change;
}

}  // namespace

std::optional<std::vector<std::string>> CloudPathKeys(const std::string& path) {
  std::vector<std::string> keys;
  // "users/abc" gives "users", then "abc". An empty path or a doubled slash yields an empty key,
  // which goes through RefuseCloudKey like the others.
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    keys.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (RefuseCloudKey(keys.back())) return std::nullopt;
    if (slash == std::string::npos) return keys;
    start = slash + 1;
  }
}

CloudRef CloudRefOf(const std::vector<std::string>& keys) {
  CloudRef r;
  for (const auto& k : keys) r = r.Child(k);
  return r;
}

CloudOutbox::CloudOutbox(std::string file, std::shared_ptr<const CloudMergeRule> rule, long retryFirstMs,
                         long retryMaxMs)
    : file_(std::move(file)), rule_(std::move(rule)), retryFirstMs_(retryFirstMs), retryMaxMs_(retryMaxMs) {}

void CloudOutbox::Load() {
  if (file_.empty()) return;
  std::error_code ec;
  // symlink_status does not follow a link, so a link whose target is gone still counts as present
  // and is not taken for a first run.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
  std::optional<std::string> text = ReadFile(file_);
  nlohmann::ordered_json parsed = nlohmann::ordered_json::object();
  std::string problem = "it cannot be read";
  if (!text || !ParseJsonObject(*text, &parsed, &problem)) {
    // Kept as it was for whoever looks into it; what was whole in it is sent.
    std::string why;
    std::string aside = MoveAside(file_, "corrupt", &why);
    parsed = text ? RecoverJsonObject(*text) : nlohmann::ordered_json::object();
    if (aside.empty()) {
      keepFile_ = true;
      Log::Error("cloud store: " + file_ + " is damaged (" + problem + ") and cannot be moved aside (" + why +
                 "); this run keeps its unsent writes in memory");
    } else {
      Log::Error("cloud store: " + file_ + " is damaged (" + problem + "); it was moved to " + aside + ", and " +
                 std::to_string(parsed.size()) + " whole entries in it are kept");
    }
  }
  int dropped = 0;
  for (auto& [path, item] : parsed.items()) {
    std::optional<std::vector<std::string>> keys = CloudPathKeys(path);
    std::optional<CloudChange> change = ChangeOf(item);
    if (!keys || keys->empty() || !change) {
      ++dropped;
      continue;
    }
    Entry& e = entries_[path];
    e.keys = *keys;
    e.change = std::move(*change);
    // Not kept in the file: the current rule decides again, and without a rule every write
    // replaces.
    e.merges = rule_ && rule_->Merges(CloudRefOf(e.keys));
    // The send in doubt is restored only for a path that still merges. `after` is read only along
    // with `sent`, since it means nothing without the send it follows.
    if (e.merges && item.is_object() && item.contains("sent") && item["sent"].is_string()) {
      e.sent = item["sent"].get<std::string>();
      e.sentOn = item.value("sentOn", "");
      if (item.contains("after")) e.after = ChangeOf(item["after"]);
    }
  }
  if (dropped)
    Log::Error("cloud store: " + file_ + " holds " + std::to_string(dropped) + " entries that are not writes; they are dropped");
}

CloudOutbox::Entry& CloudOutbox::Add(const CloudRef& at, const CloudChange& change, bool merges,
                                     CloudStore::WriteDone done) {
  // The order matters: the earlier change goes first and the new one is applied on top.
  auto join = [&](const CloudChange& earlier) { return merges ? rule_->Then(at, earlier, change) : change; };
  auto [it, made] = entries_.try_emplace(at.Path());
  Entry& e = it->second;
  if (made) {
    e.keys = at.keys();
    e.change = change;
  } else {
    bool joins = merges && e.merges;
    e.change = joins ? join(e.change) : change;
    // With A being sent, adding B and then C leaves `change` as A+B+C and `after` as B+C on a
    // merging path. The first change since the send starts `after` on its own.
    if (e.sending || e.sent) e.after = e.after && joins ? join(*e.after) : change;
  }
  e.merges = merges;
  e.done = std::move(done);
  // The reference stays good while other paths come and go, as map nodes do not move, but ends
  // when this path is erased.
  return e;
}

CloudOutbox::Entry* CloudOutbox::Find(const std::string& path) {
  auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second;
}

CloudOutbox::Fate CloudOutbox::FateOf(const Entry& e, const nlohmann::ordered_json& stored, const std::string& etag) {
  if (!e.sent) return Fate::Lost;
  // The body is compared before the tag, so a record equal to the body sent counts as landed even
  // when its tag is the one it was sent on.
  if (Same(stored, *e.sent)) return Fate::Landed;
  // Without tags nothing orders a late landing: the record as read is taken as final.
  if (!e.sentOn.empty() && etag == e.sentOn) return Fate::InDoubt;
  return Fate::Lost;
}

// A lost send needs no change to the entry, because `change` already includes what was sent and
// what came after. With `change` A+B and `after` B, landed leaves B. With no `after`, it returns
// false and `change` still holds what landed, so the caller must not send it again.
bool CloudOutbox::Settle(Entry& e, Fate fate) {
  if (!e.sent || fate == Fate::InDoubt) return true;
  bool left = true;
  if (fate == Fate::Landed) {
    left = e.after.has_value();
    if (left) e.change = *e.after;
  }
  e.sent.reset();
  e.sentOn.clear();
  e.after.reset();
  return left;
}

// Answers the same question as Settle but leaves the entry as it is.
std::optional<CloudChange> CloudOutbox::Unsent(const Entry& e, const nlohmann::ordered_json& stored) {
  // A send whose answer never came, found on the server: only what came after it is left.
  if (e.sent && Same(stored, *e.sent)) return e.after;
  return e.change;
}

long CloudOutbox::Failed(Entry& e) const {
  // With a first wait of 1000 and a maximum of 5000, failures in a row wait 1000, 2000, 4000, 5000
  // and 5000 ms. Due clears only `retryAt`, so the doubling goes on from the last wait.
  e.backoffMs = e.backoffMs == 0 ? retryFirstMs_ : std::min(e.backoffMs * 2, retryMaxMs_);
  e.retryAt = Clock::now() + std::chrono::milliseconds(e.backoffMs);
  return e.backoffMs;
}

std::vector<std::string> CloudOutbox::Due(Clock::time_point now, Clock::time_point* next) {
  std::vector<std::string> due;
  *next = Clock::time_point::max();
  for (auto& [path, e] : entries_) {
    if (e.retryAt == Clock::time_point{}) continue;
    if (e.retryAt <= now) {
      // Each due path is handed out once; it comes back only after Failed schedules it again. With
      // nothing left waiting, `next` stays at the largest time point.
      e.retryAt = {};
      due.push_back(path);
    } else {
      *next = std::min(*next, e.retryAt);
    }
  }
  return due;
}

// The retry schedule, `sending` and `done` are left out: they belong to this run. An entry read
// back by Load therefore has no retry time, and Due passes over it until a send of it fails.
std::string CloudOutbox::Text() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [path, e] : entries_) {
    nlohmann::ordered_json item = ChangeJson(e.change);
    if (e.sent) {
      item["sent"] = *e.sent;
      item["sentOn"] = e.sentOn;
      if (e.after) item["after"] = ChangeJson(*e.after);
    }
    out[path] = std::move(item);
  }
  return out.dump();
}

// Works from the text it is given and does not touch the entries, which is why it can run without
// the lock that guards them.
void CloudOutbox::Write(const std::string& text) const {
  if (file_.empty() || keepFile_) return;
  std::string error;
  if (!WriteFileAtomic(file_, text, &error)) Log::Error("cloud store: cannot keep unsent writes: " + error);
}

}  // namespace engine
