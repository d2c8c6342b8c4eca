#pragma once
// How two versions of one player's record become one. Every save joins what is
// stored (by an earlier run, another device, or this one) instead of replacing it.
// A save is a change: `mine`, the record as this device has it now, over `base`,
// the record as this device last knew the stored one (none: it knew none).
//   clearStage    the larger of stored and mine: no save ever lowers it;
//   currentStage  mine when this device moved since base (or has no base), else the
//                 stored one; then within 1 .. min(last stage, clearStage);
//   hint          stored + (mine - base): each device's spending and earning counts
//                 once, so a merge neither makes nor loses a hint (without a base,
//                 mine); never below 0;
//   userId        mine (the owner of the record's key).
// Nothing stored: mine, within the ranges above. clearStage is at least 1.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/PlayerData.h"
#include "platform/services/CloudStore.h"

namespace Tarvessa_Mirelow {

struct RecordChange {
  PlayerData mine;
  std::optional<PlayerData> base;
};

// The record stored after `change` meets `stored` (none: nothing is stored).
PlayerData MergeRecords(const std::optional<PlayerData>& stored, const RecordChange& change);

// One change that does what `earlier` and then `later` do, for any stored record
// whose count does not fall below 0 on the way:
// MergeRecords(MergeRecords(s, earlier), later) == MergeRecords(s, Then(earlier, later)).
RecordChange Then(const RecordChange& earlier, const RecordChange& later);

// A stored record read member by member: each member that holds a valid value is
// taken, every other keeps `fallback`'s value. `problem` names the first member that
// did not read ("" when all did); a userId other than `key` is one. `numbersRead`
// (if given) says whether the three numbers all read.
PlayerData ReadStoredRecord(const nlohmann::ordered_json& node, const std::string& key, const PlayerData& fallback,
                            std::string* problem, bool* numbersRead = nullptr);

// Whether `node` holds a whole record for `key`, read into `out`; `problem` says why not.
bool ReadWholeRecord(const nlohmann::ordered_json& node, const std::string& key, PlayerData* out, std::string* problem);

// The merge rule of the players' records ("users/<id>") for the cloud stores; other
// places are replaced as written.
class RecordMergeRule : public engine::CloudMergeRule {
 public:
  bool Merges(const engine::CloudRef& at) const override;
  engine::CloudMerged Merge(const engine::CloudRef& at, const nlohmann::ordered_json* stored,
                            const engine::CloudChange& change) const override;
  engine::CloudChange Then(const engine::CloudRef& at, const engine::CloudChange& earlier,
                           const engine::CloudChange& later) const override;
};

}  // namespace Tarvessa_Mirelow
