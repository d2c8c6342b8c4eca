#pragma once
// The stage scenes on top of the main scene, shared by the stage flow components:
// which stage scenes are loaded, whether a switch is still loading, and the stage
// run (from the start of a stage's load to the next) with its one unlock and
// whether it has cleared or failed, and the player's wrong tries and hints on the
// current stay on a stage (what its clear's stars follow).
// It lives on the registry's object, so it lasts the run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class StageSwitch : public engine::Component {
 public:
  // The last stage, N of the stage list (StageList.h): the stages are 1..N. 0 when
  // the assets have no stage list (test fixtures): then no stage is the last.
  static int32_t LastStage();
  // The highest stage a stored record may name: the last stage, or no bound at all
  // without a stage list (a stored clearStage is then never lowered).
  static int32_t RecordBound();
  // Whether `stage` is the last stage.
  static bool IsLast(int32_t stage);

  // The one on the registry's object, made on first use; none without a registry.
  static StageSwitch* Get();
  // The one on the registry's object if it was made; none otherwise.
  static StageSwitch* Existing();
  // "Stage" followed by the number.
  static std::string SceneName(int32_t stage);
  // Whether `name` is a stage scene's name ("Stage" and decimal digits).
  static bool IsStageScene(std::string_view name);

  // Whether the stage's scene file is there to load (stages still being made are not).
  static bool HasStage(int32_t stage);

  // True, with a log line naming `what`, while an earlier switch is still loading.
  bool Busy(std::string_view what);
  // Begins unloading every loaded stage scene (not a name guessed from the state).
  void UnloadStages();
  // Begins loading the stage additively; a new stage run starts.
  void LoadStage(int32_t stage);
  // The player's stay on one stage: a number that changes whenever a stage other
  // than the last one loaded is loaded (a retry of the same stage keeps it).
  uint64_t Visit() const { return visit_; }
  // Takes the unlock of the run on screen: false, with a log line, when it was taken.
  bool TakeUnlock();
  // The run on screen has failed; it stays failed until the next run is on screen.
  void MarkRunFailed();
  bool RunFailed();
  // The run on screen has cleared; it stays cleared until the next run is on screen.
  void MarkRunCleared();
  bool RunCleared();
  // A main scene starts afresh: no outcome is carried into it.
  void ForgetOutcome() { failed_ = cleared_ = false; }

  // A wrong try on this stay: a failed run (counted once, when it fails) or a wrong
  // move the stage reports while its run is still open. Once the run has cleared or
  // failed, a reported move counts no more.
  void NoteWrongMove();
  // A hint bought on this stay.
  void NoteHint() { ++hints_; }
  int32_t WrongTries() const { return wrongTries_; }
  int32_t Hints() const { return hints_; }

  static void Reflect(engine::Reflector<StageSwitch>&) {}

 private:
  // The run whose stage is on screen: the loading one once its load is done.
  uint64_t ShownRun();

  std::shared_ptr<engine::SceneOp> loading_;
  uint64_t run_ = 0;        // the last run begun
  uint64_t visit_ = 0;      // stays on one stage begun
  int32_t visitStage_ = 0;  // the stage of the current stay
  uint64_t shown_ = 0;      // the run on screen
  bool unlocked_ = false;   // the run on screen took its unlock
  bool failed_ = false;     // the run on screen has failed
  bool cleared_ = false;    // the run on screen has cleared
  int32_t wrongTries_ = 0;  // on this stay
  int32_t hints_ = 0;       // bought on this stay
};

}  // namespace Tarvessa_Mirelow
