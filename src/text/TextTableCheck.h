#pragma once
// The stage text tables ("Korean", "English"): one JSON object whose "data" list
// holds the entry of stage n at position n, for stages 1 to 85 (the entry at
// position 0 is never shown):
//   {"data": [{"stage": 0, "hint": "-", "quizInformaion": "-", "explanation": "-"},
//             {"stage": 1, "hint": "...", "quizInformaion": "...", "explanation": "..."}, ...]}
// Lookups use the position, so every entry's "stage" must be its position; each
// entry has exactly those four keys, the three texts not empty.
#include <string>
#include <string_view>
#include <vector>

#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

// The number of stages; a table holds one more entry (position 0).
constexpr int kStageCount = StageSwitch::kLastStage;

// Appends one line per problem ("FILE: /json/pointer: message", FILE being `label`)
// and returns true when there is none.
bool CheckTextTable(std::string_view label, std::string_view text, std::vector<std::string>& problems);

}  // namespace Tarvessa_Mirelow
