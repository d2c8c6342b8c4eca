/*
 * Hands the hint and ad component types to the registry the caller passes in. NexaVideo is not
 * among them: its constructor is protected, and its two derived adapters are registered instead.
 */
#include "hints_ads/Register.h"

#include "hints_ads/ADManager.h"
#include "hints_ads/GoogleAdBanner.h"
#include "hints_ads/GoogleAdImage.h"
#include "hints_ads/GoogleAdMob.h"
#include "hints_ads/HintCheckHelper.h"
#include "hints_ads/NexaAdBanner.h"
#include "hints_ads/NexaAdRewardVideo.h"
#include "hints_ads/NexaAdVideo.h"

namespace Tarvessa_Mirelow {
void RegisterHintsAds(engine::TypeRegistry& r) {
  r.Register<HintCheckHelper>();
  r.Register<ADManager>();
  r.Register<GoogleAdBanner>();
  r.Register<GoogleAdImage>();
  r.Register<GoogleAdMob>();
  r.Register<NexaAdBanner>();
  r.Register<NexaAdRewardVideo>();
  r.Register<NexaAdVideo>();
}
}  // namespace Tarvessa_Mirelow
