#pragma once
// A counter: up-counts at or past the threshold fire maxTouchEvent and Active,
// a down-count below zero clamps to zero and fires Finish. Each up or down
// count logs "PATH count N".
#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class CountEventTrigger : public BaseEventTrigger {
 public:
  void Initialize();
  void TouchCountUp();
  void TouchCountDown();

  static void Reflect(engine::Reflector<CountEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("maxTouchNumber", &CountEventTrigger::maxTouchNumber);
    r.Field("maxTouchEvent", &CountEventTrigger::maxTouchEvent);
    r.Method("Initialize", &CountEventTrigger::Initialize);
    r.Method("TouchCountUp", &CountEventTrigger::TouchCountUp);
    r.Method("TouchCountDown", &CountEventTrigger::TouchCountDown);
  }

 private:
  void LogCount() const;

  int count = 0;
  int maxTouchNumber = 1;
  engine::SceneEvent maxTouchEvent;
};

}  // namespace Tarvessa_Mirelow
