/*
 * Keeps one flag per index and reports when they are all up. Both counting calls follow the same
 * path: check the index, store the flag, fire the event, then test the whole set.
 */
#include "triggers/MatchCountEventTrigger.h"

#include <algorithm>
#include <string>


namespace Tarvessa_Mirelow {

void MatchCountEventTrigger::Start() {
  // Sized once: later changes of count do not resize the flags.
  countList.assign(std::max(count, 0), false);
}

bool MatchCountEventTrigger::InRange(const char* operation, int index) const {
  if (index >= 0 && index < static_cast<int>(countList.size())) return true;
  engine::LogError(*this, std::string(operation) + "(" + std::to_string(index) + ")",
                   "index is outside countList (" + std::to_string(countList.size()) + " flags)");
  return false;
}

void MatchCountEventTrigger::CountUp(int index) {
  if (!InRange("CountUp", index)) return;
  countList[index] = true;
  // The flag is stored before the event fires, and AnswerCheck reads the flags afterwards, so
  // changes made by a callback count in the test.
  Active();
  AnswerCheck();
}

void MatchCountEventTrigger::CountDown(int index) {
  if (!InRange("CountDown", index)) return;
  countList[index] = false;
  Finish();
  AnswerCheck();
}

// An empty list would pass this test, but InRange refuses every index then, so it is not reached.
void MatchCountEventTrigger::AnswerCheck() {
  if (std::find(countList.begin(), countList.end(), false) == countList.end()) successEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
