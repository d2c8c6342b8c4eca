#pragma once
// A lint check over parsed scene data for what the field facts cannot say, since
// it hangs on another field or on the object: a Drag_ObjectMove with lerp throws
// its object's Rigidbody2D, so it needs one (a problem), and a throw moves only a
// dynamic body (a warning otherwise), e.g.
//   FILE: /objects/3/components/2/lerp: the throw needs a Rigidbody2D on this object
#include <string>
#include <vector>

#include "platform/engine/SceneData.h"

namespace Tarvessa_Mirelow {

void CheckGadgetScene(const engine::SceneData& data, std::vector<std::string>& out);
void WarnGadgetScene(const engine::SceneData& data, std::vector<std::string>& out);

}  // namespace Tarvessa_Mirelow
