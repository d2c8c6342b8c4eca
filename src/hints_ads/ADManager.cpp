/*
 * Chooses which kind of ad to ask for and fires the matching event, leaving the showing to
 * whatever is bound to it.
 */
#include "hints_ads/ADManager.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/store/PrefsStore.h"
#include "platform/services/Services.h"
#include "platform/store/Random.h"

namespace Tarvessa_Mirelow {

void ADManager::AD_GameOver() {
  GameDataManager* data = ReachGameData(this, "count the failure");
  if (!data) return;
  // Tested before counting: starting from 0, four failures bring failCount to 4, and the fifth
  // finds 4 > 3 and asks for the ad.
  if (data->failCount > 3) {
    data->failCount = 0;
    engine::Services::Get().prefs().SetInt("FailCount", 0);
    imageADEvent.Invoke();
    return;
  }
  ++data->failCount;
  engine::Services::Get().prefs().SetInt("FailCount", data->failCount);
}

void ADManager::AD_Refresh() {
  if (engine::Random::Range(0, 5) != 0) imageADEvent.Invoke();
  else movieADEvent.Invoke();
}

}  // namespace Tarvessa_Mirelow
