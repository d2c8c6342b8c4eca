/*
 * Compares each index plus one with currentStage, so stage 3 activates stageMark[2] alone; without
 * game state the marks stay untouched.
 */
#include "flow/CurrentStageMark.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"

namespace Tarvessa_Mirelow {

void CurrentStageMark::Mark() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  for (size_t i = 0; i < stageMark.size(); ++i)
    if (engine::GameObject* mark = stageMark[i].Get()) mark->SetActive(int64_t(i) + 1 == data->currentStage);
}

}  // namespace Tarvessa_Mirelow
