#pragma once
// The lint check of what only the triggers know: a binding to
// MatchCountEventTrigger.CountUp / CountDown must pass a flag index below the
// target's count. (Required references, curves, lists and positive times are
// field facts, declared in each trigger's Reflect.) Each problem sits where it is
// in the file, e.g.
//   FILE: /objects/4/components/0/activeEvent/1/arg: index 2 is outside the 2 flags
//         of Gap (MatchCountEventTrigger count)
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {

void CheckTriggerScene(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace Tarvessa_Mirelow
