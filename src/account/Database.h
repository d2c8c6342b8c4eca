#pragma once
// The cloud record component: loads the signed-in player's record into the game
// state and writes the state's progress back. It registers with the registry on
// creation and moves to the persistent scene, so the main scene can save through
// it for the rest of the run. One serves a run: a newer one takes over the older
// one's reads under way, its retry schedule and its saves, and the older one goes.
//
// DataSave and DataLoad start their work and return at once; completions arrive on
// a later frame. Without a signed-in user both do nothing. A save goes out at once,
// whether or not the record has been read: the store joins it to what is stored by
// the record merge rule (account/RecordMerge.h), so no save ever lowers the stored
// progress nor writes a new player's record over one it has not read. Each save is
// the game state over the record as this run last knew it, so its spending and
// earning of hints count once.
// A read that lands after play has begun is joined to the state by the same rule.
// A first read that fails is asked again after 1 s, doubling up to 60 s. A stored
// record with a number that does not read is not applied (one error line); one
// whose userId is not its key is applied and reported. A player with no record
// gets the state's record written at once.
#include <cstdint>
#include <deque>
#include <string>

#include "account/PlayerData.h"
#include "platform/engine/Engine.h"
#include "platform/services/CloudStore.h"

namespace Tarvessa_Mirelow {

class Database : public engine::Component {
 public:
  // Register, take over an earlier one, move to the persistent scene, take the
  // store's root reference.
  void Awake() override;

  void DataSave();
  void DataLoad();
  // The player's confirmed "Reset progress": the state goes back to the new-player
  // record (stage 1 open and played, three hints) and that record replaces the
  // stored one through the same store at once, read or not. The one write that
  // lowers the stored progress: it is not a save (a save is merged and never
  // lowers it) but a whole replacement, and this run's chain of saves starts again
  // from it, so no earlier save or read joins the old progress back. The signed-in
  // account (its user id) stays.
  void ResetProgress();

  // Whether this run has read the signed-in player's record (tests, tools).
  bool recordRead() const;

  static void Reflect(engine::Reflector<Database>& r);

 private:
  // A save of this run: the store's write count after it, and what it wrote.
  struct Sent {
    uint64_t writes = 0;
    PlayerData record;
  };

  void Save(std::string userId, int32_t currentStage, int32_t clearStage, int32_t hint);
  // Starts the run's chain of saves for the signed-in user, from the state as it is.
  void Begin(const std::string& userId);
  // Completion of a load (reached through the registry, so a takeover gets it).
  void Loaded(const std::string& userId, const engine::CloudReadTask& task);
  // Joins a read record to the state; `writes` is how many writes it includes.
  void Apply(const PlayerData& stored, uint64_t writes);
  engine::Routine RetryLoad(float seconds);

  engine::CloudRef databaseReference;
  uint64_t run_ = 0;          // the run served; a takeover keeps it
  std::string readUser_;      // the user whose record this run has read
  std::string chainUser_;     // the user whose saves `sent_` follows
  // The record as last read (front), then this run's saves since, oldest first.
  std::deque<Sent> sent_;
  float retrySeconds_ = 0;    // the next wait before a failed first load is asked again
  bool retrying_ = false;     // a retry is waiting
  bool damageReported_ = false;
};

}  // namespace Tarvessa_Mirelow
