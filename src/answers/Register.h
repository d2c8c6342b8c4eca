#pragma once
#include <string>
#include <vector>

#include "platform/engine/Reflect.h"
#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {
// The answer pads, gauges and stage timers.
void RegisterAnswers(engine::TypeRegistry& r);
// A lint check: NumberPad keys outside 0..9, gauge maximums of 0 or below, letter
// wheels without letters, each where it sits in the file.
void CheckAnswerScene(const engine::SceneData& data, std::vector<std::string>& out);
}  // namespace Tarvessa_Mirelow
