#pragma once
// The AdNetworkB plain video (placement "video"): no reward.
#include "hints_ads/NexaVideo.h"

namespace Tarvessa_Mirelow {

class NexaAdVideo : public NexaVideo {
 public:
  NexaAdVideo() : NexaVideo("video", false) {}
  static void Reflect(engine::Reflector<NexaAdVideo>& r) { r.Method("ShowRewarded", &NexaAdVideo::ShowRewarded); }
};

}  // namespace Tarvessa_Mirelow
