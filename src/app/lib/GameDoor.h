#pragma once
// The game's side of the host door (platform/host/Door.h) over a running world:
// the only way the window reaches the engine. It keeps the window's place in the
// preferences, knows which scene is the stage (for a reload), and holds the
// stage while the host is hidden: the world's pause under a reason of its own,
// so a panel closed meanwhile does not let the stage go on.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/Door.h"

namespace app {

class GameDoor : public host::Door {
 public:
  // Builds the draw list from now on and takes the log: every line still goes to
  // standard error, error lines also come out with the frame.
  explicit GameDoor(engine::World& world);
  ~GameDoor() override;
  GameDoor(const GameDoor&) = delete;
  GameDoor& operator=(const GameDoor&) = delete;

  const host::FrameOut& Frame(const host::FrameIn& in) override;
  void Suspend(host::Hidden why) override;
  void Resume(host::Hidden why) override;
  bool suspended() const override { return minimised_ || unfocused_; }
  bool Press(host::PlayerKey key) override;
  std::vector<std::string> ReloadStage() override;
  std::vector<std::string> Overview() const override;
  std::vector<host::HitArea> HitAreas() const override;
  std::string TouchedAt(engine::Vec2 pixel) const override;
  host::Words Say(std::string_view key) const override;
  void SetSystemLanguages(std::vector<std::string> languages) override;
  host::WindowPlace storedPlace() const override;
  void StorePlace(const host::WindowPlace& place) override;
  void Close() override;

  // A scripted run: the script holds the pointer and the tilt, so the host's input
  // is not taken, and each frame is `dt` long whatever the wall time (the script's
  // lines land on the frames they land on headless).
  void SetScripted(float dt) { scriptedDt_ = dt; }

  // The scene a reload reads again: the last stage scene loaded, else the last scene.
  static std::string ReloadTarget(const engine::World& world);

 private:
  void Focus();
  engine::World& world_;
  host::FrameOut out_;
  std::vector<std::string> errors_;  // logged since the last frame
  bool minimised_ = false, unfocused_ = false;
  float scriptedDt_ = 0;  // > 0: a scripted run's frame time
  engine::Ref<engine::Component> front_;  // the front-most back key when the focus was set
  engine::Ref<engine::Component> focused_;  // the button with the keyboard's focus
  bool resumed_ = false;             // the next frame is the first after the last Resume
};

}  // namespace app
