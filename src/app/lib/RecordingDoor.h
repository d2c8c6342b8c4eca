#pragma once
// The window's door for a run of the game's own (tarvessa): a GameDoor over a
// Session it owns, and the recording of a replay by playing (F9).
//
// Record() on a stage stops the game (its files saved) and plays that stage
// afresh exactly as `tarvessa-play --stage N --language L --seed S` plays it: a
// new run on an empty data folder of its own (DATA/recording), stepped 60 frames a
// second whatever the wall clock, nothing stepped while the window is hidden.
// Every frame's input is written down (InputRecorder); the frame the stage clears
// on is told at once. Record() again saves the script in DATA/replays/ (its
// header says how to play it and the frame it cleared on) and goes back to the
// game as it was started. Closing the window while recording saves it too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/GameDoor.h"
#include "app/lib/InputRecorder.h"
#include "app/lib/Runner.h"

namespace app {

class RecordingDoor : public host::Door {
 public:
  // Starts the run of `options`; `dataDir` is where replays are saved.
  RecordingDoor(RunOptions options, std::string dataDir);
  ~RecordingDoor() override;
  // Non-zero when the run could not start (Session::exitCode).
  int exitCode() const { return session_ ? session_->exitCode() : 1; }

  const host::FrameOut& Frame(const host::FrameIn& in) override;
  void Suspend(host::Hidden why) override { door_->Suspend(why); }
  void Resume(host::Hidden why) override { door_->Resume(why); }
  bool suspended() const override { return door_->suspended(); }
  bool Press(host::PlayerKey key) override { return door_->Press(key); }
  std::vector<std::string> ReloadStage() override { return door_->ReloadStage(); }
  std::vector<std::string> Overview() const override;
  std::vector<host::HitArea> HitAreas() const override { return door_->HitAreas(); }
  std::string TouchedAt(engine::Vec2 pixel) const override { return door_->TouchedAt(pixel); }
  host::Words Say(std::string_view key) const override { return door_->Say(key); }
  void SetSystemLanguages(std::vector<std::string> languages) override;
  host::WindowPlace storedPlace() const override { return door_->storedPlace(); }
  void StorePlace(const host::WindowPlace& place) override { door_->StorePlace(place); }
  void Close() override;
  std::vector<std::string> Record() override;

  bool recording() const { return recording_.has_value(); }
  // A scripted run (GameDoor::SetScripted), kept for every game this door starts.
  void SetScripted(float dt);

 private:
  struct Recording {
    int stage = 0;
    std::string language;
    int clearsBefore = 0;  // MainScene::ClearCount() when it began
    int clearFrame = -1;
    InputRecorder recorder;
  };
  // Ends the running game (its files saved) and starts `options`.
  void Open(const RunOptions& options);
  std::vector<std::string> Start();
  // Writes the script; the lines for the player.
  std::vector<std::string> Save();

  RunOptions original_;
  RunOptions stageRun_;  // the last recording's run
  std::string dataDir_;
  std::vector<std::string> systemLanguages_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GameDoor> door_;
  std::optional<Recording> recording_;
  float scriptedDt_ = 0;  // 0: not scripted
  host::FrameOut out_;
};

}  // namespace app
