/*
 * Brings up a banner ad: the ad network is initialised first, then a coroutine polls it until the
 * banner can be shown.
 */
#include "hints_ads/NexaAdBanner.h"

#include "hints_ads/AdReward.h"
#include "platform/services/Services.h"

namespace Tarvessa_Mirelow {

void NexaAdBanner::Start() {
  // Set before ShowAd: the routine runs at once up to its first wait, which reads this interval,
  // and the field starts at 0.
  readyTime = engine::WaitSeconds{0.5f};
  ShowAd();
}

void NexaAdBanner::ShowAd() {
  engine::AdNetworkB* network = NetworkB(this);
  if (!network) return;
  if (gameID.empty()) gameID = AdSetting(this, "ads.networkB.gameId");
  network->Initialize(gameID);
  StartRoutine(ShowBannerWhenReady());
}

engine::Routine NexaAdBanner::ShowBannerWhenReady() {
  for (;;) {
    // The network is looked up again after each wait: the slot may change between frames.
    engine::AdNetworkB* network = engine::Services::Get().adNetworkB.get();
    if (network && network->IsReady(bannerPlacement)) {
      network->SetBannerPosition(engine::AdNetworkB::BannerPosition::BottomCenter);
      network->ShowBanner(bannerPlacement);
      co_return;
    }
    co_await readyTime;
  }
}

}  // namespace Tarvessa_Mirelow
