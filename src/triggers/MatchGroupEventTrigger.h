#pragma once
// The group of slots: each match entry its slots report calls Active (fires
// activeEvent, then counts one up; when the count equals the number of slots,
// fires matchClearEvent), each exit Finish (fires finishEvent, counts one
// down). It counts entries, not filled slots: two pieces in one slot count two.
#include <vector>

#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class MatchEventTrigger;

class MatchGroupEventTrigger : public BaseEventTrigger {
 public:
  void Active() override;
  void Finish() override;

  static void Reflect(engine::Reflector<MatchGroupEventTrigger>& r);

 private:
  int matchCount = 0;
  engine::SceneEvent matchClearEvent;
  std::vector<engine::Ref<MatchEventTrigger>> matchEventTriggers;  // only its length is used
};

}  // namespace Tarvessa_Mirelow
