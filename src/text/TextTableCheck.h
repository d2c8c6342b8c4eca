#pragma once
// The stage text tables ("Korean", "English"): one JSON object whose "data" list
// holds the entry of stage n at position n, for every stage 1 to N (the entry at
// position 0 is never shown):
//   {"data": [{"stage": 0, "hint": "-", "quizInformaion": "-", "explanation": "-"},
//             {"stage": 1, "hint": "...", "quizInformaion": "...", "explanation": "..."}, ...]}
// Lookups use the position, so every entry's "stage" must be its position; each
// entry has exactly those four keys, the three texts not empty.
#include <string>
#include <string_view>
#include <vector>

namespace Tarvessa_Mirelow {

// Appends one line per problem ("FILE: /json/pointer: message", FILE being `label`)
// and returns true when there is none. `lastStage` is N: a table holds N + 1 entries
// (any number when N is not known, -1).
bool CheckTextTable(std::string_view label, std::string_view text, int lastStage, std::vector<std::string>& problems);

}  // namespace Tarvessa_Mirelow
