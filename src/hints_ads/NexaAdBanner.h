#pragma once
// The AdNetworkB banner. Before the first frame: ShowAd. ShowAd initialises the
// network with the game id and starts a routine that asks every 0.5 s whether
// the placement is ready, with no limit, and shows it at the bottom centre once
// it is. Each ShowAd starts one more routine; they end with the component.
#include <string>

#include "platform/engine/Engine.h"

namespace Tarvessa_Mirelow {

class NexaAdBanner : public engine::Component {
 public:
  void Start() override;
  void ShowAd();

  static void Reflect(engine::Reflector<NexaAdBanner>& r) {
    r.Field("bannerPlacement", &NexaAdBanner::bannerPlacement);
    r.Method("ShowAd", &NexaAdBanner::ShowAd);
  }

 private:
  engine::Routine ShowBannerWhenReady();

  engine::WaitSeconds readyTime{0};
  std::string bannerPlacement = "banner";
  std::string gameID;  // the setting ads.networkB.gameId
};

}  // namespace Tarvessa_Mirelow
