#include "triggers/ScaleInitialize.h"

namespace Tarvessa_Mirelow {

void ScaleInitialize::Initialize() {
  engine::Transform* t = targetScale.Get();
  if (missing_.Check(t != nullptr, this, "targetScale")) t->SetLocalScale(localScaleValue);
}

}  // namespace Tarvessa_Mirelow
