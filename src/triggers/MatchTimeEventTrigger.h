#pragma once
// A zone that times a matching object: a match entry into the object's 2D
// trigger volume calls Active (restarts the timing, then fires activeEvent), a
// match exit calls Finish (stops it, then fires finishEvent). On the first
// frame the object has stayed strictly longer than `time`, completeEvent fires
// once. Any matching object leaving stops the timing.
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class MatchTimeEventTrigger : public BaseEventTrigger {
 public:
  void Active() override;
  void Finish() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  static void Reflect(engine::Reflector<MatchTimeEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("matchNumber", &MatchTimeEventTrigger::matchNumber);
    r.Field("time", &MatchTimeEventTrigger::time);
    r.Field("completeEvent", &MatchTimeEventTrigger::completeEvent);
  }

 private:
  bool isActive = false;
  float deltaTime = 0;
  int matchNumber = 0;
  float time = 1.0f;
  engine::SceneEvent completeEvent;
};

}  // namespace Tarvessa_Mirelow
