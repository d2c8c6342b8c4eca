#pragma once
// The AdNetworkA rewarded ad. Before the first frame it initialises the network
// and requests one; ShowRewardedAd shows a loaded one or logs and requests anew;
// a closed one is replaced at once. The stage is paused while one shows. An earned reward adds one hint, whatever
// amount the network names, and only once per ad object even if reported again.
#include <memory>

#include "platform/engine/Engine.h"
#include "hints_ads/AdReward.h"
#include "platform/services/AdNetworkA.h"

namespace Tarvessa_Mirelow {

class GoogleAdMob : public engine::Component {
 public:
  void Start() override;
  // An ad on screen stops pausing the stage when its adapter goes.
  void OnDisable() override { ResumeAfterAd(this); }
  void ShowRewardedAd();

  void HandleRewardedAdLoaded(const engine::AdNetworkA::Event& args);
  void HandleRewardedAdFailedToLoad(const engine::AdNetworkA::Event& args);
  void HandleRewardedAdOpening(const engine::AdNetworkA::Event& args);
  void HandleRewardedAdFailedToShow(const engine::AdNetworkA::Event& args);
  void HandleUserEarnedReward(const engine::AdNetworkA::Event& args);
  void HandleRewardedAdClosed(const engine::AdNetworkA::Event& args);

  static void Reflect(engine::Reflector<GoogleAdMob>& r) {
    r.Method("ShowRewardedAd", &GoogleAdMob::ShowRewardedAd);
  }

 private:
  void RequestRewardedAd();

  std::unique_ptr<engine::AdNetworkA::Ad> rewardedAd;
  bool rewarded_ = false;  // the current ad object has paid its hint
};

}  // namespace Tarvessa_Mirelow
