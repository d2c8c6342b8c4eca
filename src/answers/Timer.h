#pragma once
// The stage clock. Each frame, while running: on the first frame past a whole
// second it lowers currentTime and shows it; at 0 or below it fails (Fail); then,
// below half the start time, it starts the hint button blinking if it is not.
// Then, every frame, the pause check: the game's timePause stops a running timer,
// and a stopped one with time left runs again once the flag is clear (so Stop()
// holds only while paused).
// Fail: currentTime -1, the main scene's Fail(), stop, failEvent. It runs once per
// frame whatever calls it, and fails nothing once the stage run has cleared.
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class Timer : public engine::Component {
 public:
  void Initialize();
  void Reactive();
  void Stop();
  void Fail();
  void Update() override;

  static void Reflect(engine::Reflector<Timer>& r) {
    r.Field("remainingTime", &Timer::remainingTime);
    r.Field("second", &Timer::second).Required();
    r.Field("failEvent", &Timer::failEvent);
    r.Method("Initialize", &Timer::Initialize);
    r.Method("Reactive", &Timer::Reactive);
    r.Method("Stop", &Timer::Stop);
    r.Method("Fail", &Timer::Fail);
  }

 private:
  void LightHint(bool afterFail);
  void PauseCheck();

  bool isActive = false;
  float deltaTime = 0;
  int32_t currentTime = 0;
  int32_t currentTimeHalf = 0;
  int32_t remainingTime = 30;
  engine::Ref<engine::Text> second;
  engine::SceneEvent failEvent;
  int failFrame_ = -1;
};

}  // namespace Tarvessa_Mirelow
