#include "account/Vibrate.h"

#include "core/Reach.h"
#include "platform/view/Vibration.h"

namespace Tarvessa_Mirelow {

void Vibrate::Active() {
  GameDataManager* data = GameData();
  if (data && data->vibration) engine::Vibration::Vibrate();
}

}  // namespace Tarvessa_Mirelow
