/*
 * Instantiates the current stage's template from a list indexed directly by the record's
 * currentStage.
 */
#include "flow/StageManager.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void StageManager::StageLoad() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  int32_t n = data->currentStage;
  // The bounds are tested before the element is read: with 3 entries, positions 0 to 2 pass, and
  // then only if that entry is set.
  if (n < 0 || size_t(n) >= stagePrefab.size() || !stagePrefab[n]) {
    engine::Log::Error(gameObject()->Path() + ":StageManager: no stage template at position " + std::to_string(n));
    return;
  }
  engine::Instantiate(stagePrefab[n]);
}

void StageManager::Reflect(engine::Reflector<StageManager>& r) {
  r.Field("stagePrefab", &StageManager::stagePrefab);
  r.Method("StageLoad", &StageManager::StageLoad);
}

}  // namespace Tarvessa_Mirelow
