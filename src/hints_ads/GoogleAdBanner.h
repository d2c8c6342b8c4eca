#pragma once
// The AdNetworkA banner at the bottom of the screen. Before the first frame it
// initialises the network and requests the banner once; a failed load stays
// failed. ShowBanner and HideBanner pass straight to the banner. Every frame it tells
// the network the player's language when it has changed (its code, its font and the
// ads' own words), so the ads' words follow it.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkA.h"

namespace Tarvessa_Mirelow {

class GoogleAdBanner : public engine::Component {
 public:
  // The ads' own words it gives the network (strings files): the full-screen ads'
  // close button, and the thanks after a video watched to its end.
  static constexpr const char* kClose = "ads.Close";
  static constexpr const char* kThanks = "ads.Thanks";

  void Start() override;
  void Update() override;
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
  std::string language_;  // the language last told to the network
};

}  // namespace Tarvessa_Mirelow
