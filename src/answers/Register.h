#pragma once
#include <string>
#include <vector>

#include "platform/engine/Reflect.h"
#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {
// The answer pads, gauges and stage timers.
void RegisterAnswers(engine::TypeRegistry& r);
// A lint check: bindings that pass NumberPad a key outside 0..9, each where it sits
// in the file.
void CheckAnswerScene(const engine::SceneData& data, std::vector<std::string>& out);
}  // namespace Tarvessa_Mirelow
