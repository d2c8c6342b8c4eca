/*
 * Joins versions of a player's record by arithmetic on changes, and adapts that to the JSON the
 * cloud stores pass around. RecordMergeRule turns values into PlayerData, hands them to
 * MergeRecords or the free Then, and writes the result back as JSON. Incoming changes must parse
 * whole, while the stored record is read leniently, so damage there does not stop a save. Nothing
 * here keeps state between calls.
 */
#include "account/RecordMerge.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

#include "flow/StageSwitch.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/Log.h"

namespace Tarvessa_Mirelow {
namespace {

// A change without a base counts as moved, so its own stage wins. Only the end points are
// compared: leaving a stage and coming back to it is no move.
bool Moved(const RecordChange& c) { return !c.base || c.mine.currentStage != c.base->currentStage; }

// Callers add in 64 bits, so the sum of three 32-bit counts cannot overflow before it is clamped
// here.
int32_t Saturate(int64_t n, int64_t low) { return int32_t(std::clamp<int64_t>(n, low, INT32_MAX)); }

// The whole number a record member holds: a JSON integer, an integral number, or
// decimal digits as text, within 32 bits.
bool WholeNumber(const nlohmann::ordered_json& v, int32_t* out) {
  if (v.is_number_integer()) {
    // Unsigned values are tested as uint64_t, since one above the int64_t range would not survive
    // the signed read.
    if (v.is_number_unsigned() ? !std::in_range<int32_t>(v.get<uint64_t>()) : !std::in_range<int32_t>(v.get<int64_t>()))
      return false;
    *out = int32_t(v.get<int64_t>());
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // The range is tested before the cast because converting an out-of-range double to int32_t is
    // undefined. 3.0 passes, 3.5 does not.
    if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
    *out = int32_t(d);
    return true;
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    int32_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12a"; a leading space or plus sign is refused too.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return false;
    *out = n;
    return true;
  }
  return false;
}

std::optional<PlayerData> FromJson(const nlohmann::ordered_json& node) {
  if (!node.is_object()) return std::nullopt;
  PlayerData out;
  std::string problem;
  // The node's own userId is passed as the key, so this asks for a userId and three readable
  // numbers, not whose record it is.
  if (!ReadWholeRecord(node, node.value("userId", std::string()), &out, &problem)) return std::nullopt;
  return out;
}

nlohmann::ordered_json ToJson(const PlayerData& record) {
  return nlohmann::ordered_json::parse(engine::ToJsonText(record));
}

}  // namespace

PlayerData MergeRecords(const std::optional<PlayerData>& stored, const RecordChange& change) {
  const PlayerData& mine = change.mine;
  PlayerData out = mine;
  if (stored) {
    out.clearStage = std::max(stored->clearStage, mine.clearStage);
    if (!Moved(change)) out.currentStage = stored->currentStage;
    // With 5 stored, a base of 3 and 2 now, one hint was spent here and 4 remain.
    if (change.base) out.hint = Saturate(int64_t(stored->hint) + mine.hint - change.base->hint, 0);
  }
  out.hint = std::max(out.hint, 0);
  out.clearStage = std::max(out.clearStage, 1);
  // clearStage is raised to 1 first, so that it cannot pull the upper bound of the clamp below its
  // lower one.
  int32_t last = std::min(StageSwitch::RecordBound(), out.clearStage);
  out.currentStage = std::clamp(out.currentStage, 1, last);
  return out;
}

RecordChange Then(const RecordChange& earlier, const RecordChange& later) {
  RecordChange out = later;
  out.mine.clearStage = std::max(earlier.mine.clearStage, later.mine.clearStage);
  if (!later.base) return out;  // the later change sets the count and the stage itself
  bool laterMoved = Moved(later), earlierMoved = Moved(earlier);
  // The later change's spending and earning on top of the earlier one's count.
  out.mine.hint = Saturate(int64_t(earlier.mine.hint) + later.mine.hint - later.base->hint, INT32_MIN);
  out.mine.currentStage = laterMoved ? later.mine.currentStage : earlier.mine.currentStage;
  // The earlier change set count and stage outright, so the joined one must as well, and it
  // carries no base.
  if (!earlier.base) {
    out.base.reset();
    return out;
  }
  out.base->hint = earlier.base->hint;
  // The base's stage is picked so that Moved gives the right answer for the joined change: it
  // differs from mine if either change moved, and equals it if neither did.
  if (laterMoved) out.base->currentStage = later.base->currentStage;
  else if (earlierMoved) out.base->currentStage = earlier.base->currentStage;
  else out.base->currentStage = out.mine.currentStage;
  return out;
}

bool ReadWholeRecord(const nlohmann::ordered_json& node, const std::string& key, PlayerData* out, std::string* problem) {
  // The zero fallback never reaches the caller: any problem returns false and leaves `out`
  // untouched.
  PlayerData read = ReadStoredRecord(node, key, PlayerData(key, 0, 0, 0), problem);
  if (!problem->empty()) return false;
  *out = std::move(read);
  return true;
}

PlayerData ReadStoredRecord(const nlohmann::ordered_json& node, const std::string& key, const PlayerData& fallback,
                            std::string* problem, bool* numbersRead) {
  bool unused = false;
  bool& numbers = numbersRead ? *numbersRead : unused;
  numbers = false;
  PlayerData out = fallback;
  out.userId = key;
  problem->clear();
  auto note = [&](std::string why) {
    // Only the first problem is kept; later ones do not overwrite it.
    if (problem->empty()) *problem = std::move(why);
  };
  if (!node.is_object()) {
    note("the record is not an object");
    return out;
  }
  auto id = node.find("userId");
  if (id == node.end()) note("\"userId\" is missing");
  else if (!id->is_string()) note("\"userId\" is not text");
  else if (id->get_ref<const std::string&>() != key)
    note("\"userId\" is \"" + engine::Printable(id->get<std::string>()) + "\", not the record's key");
  std::pair<const char*, int32_t*> members[] = {
      {"currentStage", &out.currentStage}, {"clearStage", &out.clearStage}, {"hint", &out.hint}};
  numbers = true;
  for (auto [name, slot] : members) {
    auto it = node.find(name);
    // WholeNumber writes the slot only on success, so a member that fails keeps the fallback's
    // value. The loop still goes on to the others, and a wrong userId alone leaves `numbers` true.
    bool read = it != node.end() && WholeNumber(*it, slot);
    numbers = numbers && read;
    if (it == node.end()) note(std::string("\"") + name + "\" is missing");
    else if (!read) note(std::string("\"") + name + "\" is not a whole number: " + engine::Printable(it->dump()));
  }
  return out;
}

bool RecordMergeRule::Merges(const engine::CloudRef& at) const {
  return at.keys().size() == 2 && at.keys()[0] == "users";
}

engine::CloudMerged RecordMergeRule::Merge(const engine::CloudRef& at, const nlohmann::ordered_json* stored,
                                           const engine::CloudChange& change) const {
  engine::CloudMerged out;
  std::optional<PlayerData> mine = FromJson(change.value);
  if (!mine) {
    out.value = change.value;  // not a record: written as it is
    return out;
  }
  const std::string& key = at.keys().back();
  mine->userId = key;
  // A base that does not parse is treated as none, so this write's own count and stage are taken.
  RecordChange c{*mine, change.base.is_null() ? std::nullopt : FromJson(change.base)};
  std::optional<PlayerData> kept;
  if (stored && !stored->is_null()) {
    // What does not read counts as unchanged: the base, or this write itself.
    kept = ReadStoredRecord(*stored, key, c.base.value_or(c.mine), &out.damage);
  }
  out.value = ToJson(MergeRecords(kept, c));
  return out;
}

engine::CloudChange RecordMergeRule::Then(const engine::CloudRef&, const engine::CloudChange& earlier,
                                          const engine::CloudChange& later) const {
  std::optional<PlayerData> e = FromJson(earlier.value), l = FromJson(later.value);
  // If either value is not a record there is nothing to join, and the later change stands alone.
  if (!e || !l) return later;
  auto base = [](const engine::CloudChange& c) { return c.base.is_null() ? std::nullopt : FromJson(c.base); };
  RecordChange joined = Tarvessa_Mirelow::Then({*e, base(earlier)}, {*l, base(later)});
  // A null base stands for "no base", which is how Merge reads it back.
  return {ToJson(joined.mine), joined.base ? ToJson(*joined.base) : nlohmann::ordered_json()};
}

}  // namespace Tarvessa_Mirelow
