/*
 * Writes the stage label only when asked, so Show has to be called again after currentStage
 * changes.
 */
#include "flow/StageNumber.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "flow/StageSwitch.h"

namespace Tarvessa_Mirelow {

void StageNumber::Show() {
  GameDataManager* data = ReachGameData(this, nullptr);
  engine::Text* text = number.Get();
  if (!data || !text) return;
  int32_t last = StageSwitch::LastStage();
  text->text = std::to_string(data->currentStage) + (last > 0 ? " / " + std::to_string(last) : "");
}

}  // namespace Tarvessa_Mirelow
