#pragma once
// A lint check over parsed scene data: the references, curves and lists the
// triggers cannot run without, rates and times that must be positive, and flag
// indexes passed to MatchCountEventTrigger bindings. Scene data may leave them out (the loader accepts that and
// the trigger logs an error when it runs); this reports each one where it sits
// in the file, e.g.
//   FILE: /objects/3/components/1/targetTransform: not set (PositionEventTrigger needs it)
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {

void CheckTriggerScene(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace Tarvessa_Mirelow
