#pragma once
// The AdNetworkA banner at the bottom of the screen. Before the first frame it
// initialises the network and requests the banner once; a failed load stays
// failed. ShowBanner and HideBanner pass straight to the banner.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkA.h"

namespace Tarvessa_Mirelow {

class GoogleAdBanner : public engine::Component {
 public:
  void Start() override;
  void ShowBanner();
  void HideBanner();

  void HandleOnAdLoaded_banner(const engine::AdNetworkA::Event& args);
  void HandleOnAdFailedToLoad_banner(const engine::AdNetworkA::Event& args);
  void HandleOnAdOpened_banner(const engine::AdNetworkA::Event& args);
  void HandleOnAdClosed_banner(const engine::AdNetworkA::Event& args);
  void HandleOnAdLeavingApplication_banner(const engine::AdNetworkA::Event& args);

  static void Reflect(engine::Reflector<GoogleAdBanner>& r) {
    r.Method("ShowBanner", &GoogleAdBanner::ShowBanner);
    r.Method("HideBanner", &GoogleAdBanner::HideBanner);
  }

 private:
  void RequestBanner();

  std::unique_ptr<engine::AdNetworkA::Ad> banner;
};

}  // namespace Tarvessa_Mirelow
