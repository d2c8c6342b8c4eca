#pragma once
// The field facts declared in Reflect (Required, NonEmpty, Min, Positive,
// NonNegative, Range), judged in the same words on scene data by the lint and on
// a live component at run time.
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Component;
struct FieldInfo;
struct FieldValue;
struct SceneData;

// What is wrong with `value` under the facts of `field` ("not set", "empty",
// "must be greater than 0", ...), or "" when they hold. `entry` is set to the
// entry of a list the problem is about, or -1.
std::string FieldProblem(const FieldInfo& field, const FieldValue& value, int* entry);

// Lint: one line per unmet fact of every component in `data`, at its place:
//   FILE: /objects/3/components/1/targetTransform: not set
void CheckFieldNeeds(const SceneData& data, std::vector<std::string>& out);

// Run time: logs each unmet fact of `c`'s fields once per component and field,
//   Stage3/Door:PositionEventTrigger.targetTransform: not set
// and returns whether all hold. The world calls it before each Start; a component
// that finds a required reference empty later calls it again.
bool CheckFields(const Component& c);

// The target of `ref`, a field of `c`. When it reads empty (never set, or gone
// since), CheckFields(c) reports what is unmet, once, and the result is nullptr.
template <class T>
T* Checked(const Component& c, const Ref<T>& ref) {
  T* target = ref.Get();
  if (!target) CheckFields(c);
  return target;
}

}  // namespace engine
