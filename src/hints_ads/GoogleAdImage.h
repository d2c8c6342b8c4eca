#pragma once
// The AdNetworkA interstitial. Before the first frame it initialises the network
// and requests one. ShowInterstitial shows a loaded one; otherwise it logs and
// requests a new one (nothing shows on that call). A closed one is replaced by a
// new request at once. The stage is paused while one shows.
#include <memory>

#include "platform/engine/Engine.h"
#include "hints_ads/AdReward.h"
#include "platform/services/AdNetworkA.h"

namespace Tarvessa_Mirelow {

class GoogleAdImage : public engine::Component {
 public:
  void Start() override;
  // An ad on screen stops pausing the stage when its adapter goes.
  void OnDisable() override { ResumeAfterAd(this); }
  void ShowInterstitial();

  void HandleOnAdLoaded(const engine::AdNetworkA::Event& args);
  void HandleOnAdFailedToLoad(const engine::AdNetworkA::Event& args);
  void HandleOnAdOpened(const engine::AdNetworkA::Event& args);
  void HandleOnAdClosed(const engine::AdNetworkA::Event& args);
  void HandleOnAdFailedToShow(const engine::AdNetworkA::Event& args);
  void HandleOnAdLeavingApplication(const engine::AdNetworkA::Event& args);

  static void Reflect(engine::Reflector<GoogleAdImage>& r) {
    r.Method("ShowInterstitial", &GoogleAdImage::ShowInterstitial);
  }

 private:
  void RequestInterstitial();

  std::unique_ptr<engine::AdNetworkA::Ad> interstitial;
};

}  // namespace Tarvessa_Mirelow
