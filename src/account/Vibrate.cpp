/*
 * Asks for one device vibration per call, and for none when the game data is out of reach or its
 * flag is off.
 */
#include "account/Vibrate.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/view/Vibration.h"

namespace Tarvessa_Mirelow {

void Vibrate::Active() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (data && data->vibration) engine::Vibration::Vibrate();
}

}  // namespace Tarvessa_Mirelow
