#include "flow/Register.h"

#include "flow/MainScene.h"
#include "flow/ObjectPooling.h"

namespace Tarvessa_Mirelow {
void RegisterFlow(engine::TypeRegistry& r) {
  r.Register<MainScene>();
  r.Register<ObjectPooling>();
  engine::AddSceneCheck(ObjectPooling::CheckPools);
}
}  // namespace Tarvessa_Mirelow
