#pragma once
// Compares entered integers with expected ones, position by position.
// InputValue(position, value) stores a value and calls Active; when every
// expected value then equals the entered one at its position, it calls Finish.
// The entered list gets one 0 per expected value before the first frame and
// keeps that length. InputValue, SetValueList and the getters are for code
// (an event binding passes at most one argument).
#include <memory>
#include <vector>

#include "triggers/BaseEventTrigger.h"

namespace Tarvessa_Mirelow {

class MatchValueEventTrigger : public BaseEventTrigger {
 public:
  void Start() override;
  void Active() override;
  void Finish() override;
  // Sets every entered value to 0; fires nothing.
  void Initialize();
  // A position outside the entered list is refused with an error line.
  void InputValue(int listNumber, int value);
  // Makes the expected values the caller's list, shared, not copied: later
  // changes the caller makes to it are seen here. A null list is refused.
  void SetValueList(std::shared_ptr<std::vector<int>> list);
  void SetValue(int value);
  void SetListClear();
  std::vector<int>& GetValueList();
  // The expected value at `index`; 0, with an error line, outside the list.
  int GetValue(int index);
  int GetvalueListCount();

  static void Reflect(engine::Reflector<MatchValueEventTrigger>& r) {
    r.Base<BaseEventTrigger>();
    r.Field("valueList", &MatchValueEventTrigger::valueList);
    r.Method("Initialize", &MatchValueEventTrigger::Initialize);
    r.Method("SetValue", &MatchValueEventTrigger::SetValue);
    r.Method("SetListClear", &MatchValueEventTrigger::SetListClear);
  }

 private:
  void CheckValue();

  std::vector<int> insertValueList;
  std::vector<int> valueList;               // from scene data
  std::shared_ptr<std::vector<int>> shared_;  // set by SetValueList, used instead of valueList
  bool shortReported_ = false;
};

}  // namespace Tarvessa_Mirelow
