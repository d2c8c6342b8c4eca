/*
 * Writes the configured scale on request; when Checked yields no transform, nothing changes.
 */
#include "triggers/ScaleInitialize.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {

void ScaleInitialize::Initialize() {
  if (engine::Transform* t = engine::Checked(*this, targetScale)) t->SetLocalScale(localScaleValue);
}

}  // namespace Tarvessa_Mirelow
