/*
 * Enters the display module's one component in the engine's type table.
 */
#include "display/Register.h"

#include "display/CameraResolution.h"

namespace Tarvessa_Mirelow {
void RegisterDisplay(engine::TypeRegistry& r) { r.Register<CameraResolution>(); }
}  // namespace Tarvessa_Mirelow
