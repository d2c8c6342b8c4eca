#pragma once
// A set of `count` flags, made before the first frame. CountUp(index) raises a
// flag and calls Active, CountDown(index) lowers it and calls Finish; after
// either, successEvent fires when every flag is raised (again on every call
// while they all are). An index outside the flags is refused with an error line.
#include <vector>

#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class MatchCountEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void CountUp(int index);
  void CountDown(int index);

  static void Reflect(engine::Reflector<MatchCountEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("count", &MatchCountEventTrigger::count);
    r.Field("successEvent", &MatchCountEventTrigger::successEvent);
    r.Method("CountUp", &MatchCountEventTrigger::CountUp);
    r.Method("CountDown", &MatchCountEventTrigger::CountDown);
  }

 private:
  bool InRange(const char* operation, int index) const;
  void AnswerCheck();

  std::vector<bool> countList;
  int count = 0;
  engine::SceneEvent successEvent;
};

}  // namespace Tarvessa_Mirelow
