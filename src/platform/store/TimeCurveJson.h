#pragma once
// A TimeCurve written as JSON, as scene data and clips write it:
//   {"keys": [[time, value] | [time, value, inTangent, outTangent], ...],
//    "preWrap": "clamp" | "loop" | "pingpong", "postWrap": ...}
// Two-number keys get linear tangents (slopes to their neighbours).
#include <nlohmann/json_fwd.hpp>

#include "platform/store/JsonCheck.h"
#include "platform/store/TimeCurve.h"

namespace engine {

// Checks the shape: known keys, keys of 2 or 4 numbers a float holds, times increasing.
void CheckTimeCurve(const nlohmann::json& value, JsonProblems& problems);
// The curve of a value CheckTimeCurve accepted.
TimeCurve ReadTimeCurve(const nlohmann::json& value);

}  // namespace engine
