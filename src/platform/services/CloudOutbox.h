#pragma once
// CloudOutbox: the network store's writes that the server has not acknowledged, one
// entry per path, with their retry schedule, and the file that keeps them across
// runs. Changes to one path join into one entry by the merge rule (a write that
// replaces simply replaces), so every change reaches the server once.
// The file is one JSON object by path: {"value", "base"} and, while a send may have
// landed without its answer, "sent" (its body), "sentOn" (the tag it was sent on)
// and "after" (the changes since), so a run killed between the server's commit and
// its answer never sends a change twice.
// A send in doubt is settled by the record the server shows next: exactly the body
// sent, it landed; another tag than the one it was sent on, it never will (a
// conditional write lands only on its tag); the same tag, it may still land, and is
// sent again as it was, so that at most one of the two lands.
// A damaged file (cut short, garbled, a NUL byte, unreadable) is moved aside
// (`.corrupt-<unix seconds>`) with one error line, and its whole entries are kept.
// Not thread-safe: the store's lock guards it; Write may run outside that lock.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/CloudStore.h"

namespace engine {

class CloudOutbox {
 public:
  using Clock = std::chrono::steady_clock;

  struct Entry {
    std::vector<std::string> keys;  // the path's keys
    CloudChange change;             // every change not acknowledged, joined
    bool merges = false;            // joined to the server's value before it is sent
    // The changes since the send in doubt began: what is left when it landed.
    std::optional<CloudChange> after;
    // The body of a merged send under way or whose answer never came (it may have
    // landed), and the tag it was sent on ("" for a server that gives none).
    std::optional<std::string> sent;
    std::string sentOn;
    bool sending = false;           // a send of it is under way in this run
    Clock::time_point retryAt{};    // when a failed send is tried again ({}: not waiting)
    long backoffMs = 0;
    CloudStore::WriteDone done;     // the latest write's completion
  };

  // `file` "" keeps nothing on disk. The retry waits double from `retryFirstMs` up to `retryMaxMs`.
  CloudOutbox(std::string file, std::shared_ptr<const CloudMergeRule> rule, long retryFirstMs, long retryMaxMs);

  // Reads the file of an earlier run, if there is one.
  void Load();
  // Joins `change` to the entry of `at` (made if there is none); `merges` when the rule joins it.
  Entry& Add(const CloudRef& at, const CloudChange& change, bool merges, CloudStore::WriteDone done);
  Entry* Find(const std::string& path);
  void Erase(const std::string& path) { entries_.erase(path); }
  const std::map<std::string, Entry>& entries() const { return entries_; }

  enum class Fate { Landed, Lost, InDoubt };
  // What became of `e`'s send in doubt, by the server's record `stored` and its tag.
  static Fate FateOf(const Entry& e, const nlohmann::ordered_json& stored, const std::string& etag);
  // Settles `e`'s send by its fate: landed, only what came after it is left (false
  // when nothing is: the entry is done); lost, all of it is. Not in doubt: true.
  static bool Settle(Entry& e, Fate fate);
  // What of `e` the server's `stored` value still lacks; nullopt when it has it all
  // (the send that may have landed did, and nothing came after it).
  static std::optional<CloudChange> Unsent(const Entry& e, const nlohmann::ordered_json& stored);
  // A failed send: tried again after the doubling back-off; the wait in ms.
  long Failed(Entry& e) const;
  // Paths whose retry is due at `now`, their schedule cleared; `next` gets the earliest still waiting.
  std::vector<std::string> Due(Clock::time_point now, Clock::time_point* next);

  // The file's content as the entries are now.
  std::string Text() const;
  // Writes `text` to the file atomically (an error line when it cannot). Call in the
  // order the texts were taken.
  void Write(const std::string& text) const;

 private:
  std::string file_;
  std::shared_ptr<const CloudMergeRule> rule_;
  long retryFirstMs_, retryMaxMs_;
  std::map<std::string, Entry> entries_;
  bool keepFile_ = false;  // a damaged file could not be moved aside: never overwrite it
};

// The keys of an outbox path ("users/abc"), or none when one of them may not be used.
std::optional<std::vector<std::string>> CloudPathKeys(const std::string& path);
CloudRef CloudRefOf(const std::vector<std::string>& keys);

}  // namespace engine
