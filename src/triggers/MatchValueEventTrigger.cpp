/*
 * Holds a list of entered values against a list of expected ones. Each accepted input is stored,
 * announced through Active and then compared, and a full match ends in Finish. The expected list
 * is reached through GetValueList, so a shared list and the scene's own take the same path.
 */
#include "triggers/MatchValueEventTrigger.h"

#include <algorithm>
#include <string>


namespace Tarvessa_Mirelow {

// Once a list is shared, SetValue and SetListClear change that shared list too, and valueList
// stays untouched.
std::vector<int>& MatchValueEventTrigger::GetValueList() { return shared_ ? *shared_ : valueList; }

void MatchValueEventTrigger::Start() { insertValueList.assign(GetValueList().size(), 0); }

void MatchValueEventTrigger::Active() { activeEvent.Invoke(); }

void MatchValueEventTrigger::Finish() { finishEvent.Invoke(); }

void MatchValueEventTrigger::Initialize() { std::fill(insertValueList.begin(), insertValueList.end(), 0); }

void MatchValueEventTrigger::InputValue(int listNumber, int value) {
  if (listNumber < 0 || listNumber >= static_cast<int>(insertValueList.size())) {
    engine::LogError(*this, "InputValue(" + std::to_string(listNumber) + ")",
                     "position is outside insertValueList (" + std::to_string(insertValueList.size()) + " values)");
    return;
  }
  // Stored before Active fires, so a callback that calls Initialize or SetValueList affects the
  // comparison that follows.
  insertValueList[listNumber] = value;
  Active();
  CheckValue();
}

// With 3, 5 expected and 3, 0 entered, the loop returns at index 1; entering 5 there reaches
// Finish. An expected 0 matches a position nobody has entered yet. Entered values beyond the
// expected list are ignored, and an empty expected list goes straight to Finish.
void MatchValueEventTrigger::CheckValue() {
  const std::vector<int>& expected = GetValueList();
  for (size_t i = 0; i < expected.size(); ++i) {
    // Expected values added after the first frame have no entered value: no match.
    if (i >= insertValueList.size()) {
      if (!shortReported_) engine::LogError(*this, "valueList", "longer than insertValueList");
      // Not cleared again, so the error is logged once per component, even if the list is
      // replaced.
      shortReported_ = true;
      return;
    }
    if (expected[i] != insertValueList[i]) return;
  }
  Finish();
}

void MatchValueEventTrigger::SetValueList(std::shared_ptr<std::vector<int>> list) {
  if (!list) return engine::LogError(*this, "SetValueList", "no list given");
  shared_ = std::move(list);
}

void MatchValueEventTrigger::SetValue(int value) { GetValueList().push_back(value); }

void MatchValueEventTrigger::SetListClear() { GetValueList().clear(); }

int MatchValueEventTrigger::GetValue(int index) {
  const std::vector<int>& expected = GetValueList();
  if (index >= 0 && index < static_cast<int>(expected.size())) return expected[index];
  engine::LogError(*this, "GetValue(" + std::to_string(index) + ")", "index is outside valueList");
  return 0;
}

int MatchValueEventTrigger::GetvalueListCount() { return static_cast<int>(GetValueList().size()); }

}  // namespace Tarvessa_Mirelow
