#pragma once
// A lint check over parsed scene data: the references the gadgets cannot run
// without. The loader accepts them unset (the gadget then logs one error line
// and does nothing); this reports each where it sits in the file, e.g.
//   FILE: /objects/3/components/1/maskPrefab: not set (TextureScratch needs it)
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {

void CheckGadgetScene(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace Tarvessa_Mirelow
