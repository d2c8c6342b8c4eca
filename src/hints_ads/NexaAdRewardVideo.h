#pragma once
// The AdNetworkB rewarded video (placement "rewardedVideo"): watched to the end,
// one hint, after the success log. Skipped and failed videos give nothing.
#include "hints_ads/NexaVideo.h"

namespace Tarvessa_Mirelow {

class NexaAdRewardVideo : public NexaVideo {
 public:
  NexaAdRewardVideo() : NexaVideo("rewardedVideo", true) {}
  static void Reflect(engine::Reflector<NexaAdRewardVideo>& r) {
    r.Method("ShowRewarded", &NexaAdRewardVideo::ShowRewarded);
  }
};

}  // namespace Tarvessa_Mirelow
