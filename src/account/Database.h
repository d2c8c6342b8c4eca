#pragma once
// The cloud record component: loads the signed-in player's record into the game
// state and writes the state's progress back. It registers with the registry on
// creation and moves to the persistent scene, so the main scene can save through
// it for the rest of the run (one lives at a time: a newer one replaces it).
//
// DataSave and DataLoad start their work and return at once; completions arrive on
// a later frame. Without a signed-in user both do nothing. Until the run's first
// load for the user has been applied, DataSave is held (and starts that load if
// none runs); the held save goes out, with the values of that moment, once the
// record is in. A load answer that a newer save overtook is dropped.
#include <cstdint>
#include <string>

#include "account/PlayerData.h"
#include "platform/engine/Engine.h"
#include "platform/services/CloudStore.h"

namespace Tarvessa_Mirelow {

class Database : public engine::Component {
 public:
  // Register, move to the persistent scene, take the store's root reference.
  void Awake() override;

  void DataSave();
  void DataLoad();
  // The player's confirmed "Reset progress": the state goes back to the new-player
  // record (stage 1 open and played, three hints) and that record is written over
  // the stored one through the same store at once, read or not. The one write that
  // may lower the stored progress, so it is its own operation, never a save. The
  // signed-in account (its user id) stays.
  void ResetProgress();

  // True while a save waits for the first load (tests, tools).
  bool saveHeld() const { return holdSave_; }

  static void Reflect(engine::Reflector<Database>& r);

 private:
  void Save(std::string userId, int32_t currentStage, int32_t clearStage, int32_t hint);
  // Completion of the load: validate the whole record, then apply it (or the
  // new-user rule), bring it into range, and send a held save.
  void Loaded(const std::string& userId, uint64_t savesAtStart, const engine::CloudReadTask& task);
  void Apply(const std::string& userId, const engine::CloudReadTask& task);
  engine::Routine RetryLoad(float seconds);

  engine::CloudRef databaseReference;
  std::string loadedUser_;   // the user whose record this run has read
  std::string loadingUser_;  // the user whose first load is under way
  bool holdSave_ = false;
  uint64_t saves_ = 0;       // saves sent in this run
  float retrySeconds_ = 0;   // the next wait before a failed first load is asked again
  bool retrying_ = false;    // a retry is waiting
};

}  // namespace Tarvessa_Mirelow
