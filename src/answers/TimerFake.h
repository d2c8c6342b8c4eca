#pragma once
// A countdown that belongs to the puzzle: the same whole-second step as Timer, but
// at 0 it only stops and fires failEvent (TimeOver). It ignores the pause flag and
// the hint button, and only Initialize starts it again. Fail() is the main scene's
// Fail() alone, for scene data that wants the stage failed.
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class TimerFake : public engine::Component {
 public:
  void Initialize();
  void Stop();
  void TimeOver();
  void Fail();
  void Update() override;

  static void Reflect(engine::Reflector<TimerFake>& r) {
    r.Field("remainingTime", &TimerFake::remainingTime);
    r.Field("second", &TimerFake::second).Required();
    r.Field("failEvent", &TimerFake::failEvent);
    r.Method("Initialize", &TimerFake::Initialize);
    r.Method("Stop", &TimerFake::Stop);
    r.Method("TimeOver", &TimerFake::TimeOver);
    r.Method("Fail", &TimerFake::Fail);
  }

 private:
  bool isActive = false;
  float deltaTime = 0;
  int32_t currentTime = 0;
  int32_t remainingTime = 30;
  engine::Ref<engine::Text> second;
  engine::SceneEvent failEvent;
};

}  // namespace Tarvessa_Mirelow
