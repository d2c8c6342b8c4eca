/*
 * Holds one named pause of the world from enable to disable, keeping the reason so the same one is
 * resumed.
 */
#include "flow/PanelPause.h"

namespace Tarvessa_Mirelow {

void PanelPause::OnEnable() {
  if (!reason_.empty()) return;
  reason_ = "panel " + gameObject()->Path();
  engine::World::Current()->Pause(reason_);
}

void PanelPause::OnDisable() {
  if (reason_.empty()) return;
  if (engine::World* world = engine::World::Current()) world->Resume(reason_);
  reason_.clear();
}

}  // namespace Tarvessa_Mirelow
