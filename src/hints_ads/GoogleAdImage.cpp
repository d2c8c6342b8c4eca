/*
 * Keeps a full-screen ad requested ahead of time and pauses the stage around its showing. Start
 * requests the first one, ShowInterstitial shows it if it has loaded, and its close resumes the
 * stage and requests the next. The pause taken before a show is lifted by the close, a failed
 * show, a new request or the component's disabling.
 */
#include "hints_ads/GoogleAdImage.h"

#include "hints_ads/AdReward.h"

namespace Tarvessa_Mirelow {
using Notice = engine::AdNetworkA::Notice;

void GoogleAdImage::Start() {
  if (InitializeNetworkA(this)) RequestInterstitial();
}

void GoogleAdImage::RequestInterstitial() {
  engine::AdNetworkA* network = NetworkA(this);
  if (!network) return;
  // The ad replaced can no longer report its close: its pause ends here.
  ResumeAfterAd(this);
  interstitial = network->CreateInterstitial(AdSetting(this, "ads.networkA.interstitialUnitId"));
  // Subscribed on each new ad object, since handlers belong to the ad and not to this component,
  // and before LoadAd so that no early notice is missed.
  interstitial->Subscribe(Notice::Loaded, Handle(this, &GoogleAdImage::HandleOnAdLoaded));
  interstitial->Subscribe(Notice::FailedToLoad, Handle(this, &GoogleAdImage::HandleOnAdFailedToLoad));
  interstitial->Subscribe(Notice::Opening, Handle(this, &GoogleAdImage::HandleOnAdOpened));
  interstitial->Subscribe(Notice::Closed, Handle(this, &GoogleAdImage::HandleOnAdClosed));
  interstitial->Subscribe(Notice::FailedToShow, Handle(this, &GoogleAdImage::HandleOnAdFailedToShow));
  interstitial->Subscribe(Notice::LeavingApplication, Handle(this, &GoogleAdImage::HandleOnAdLeavingApplication));
  interstitial->LoadAd(engine::AdNetworkA::Request{});
}

void GoogleAdImage::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    // The pause comes before Show, so a close or failure reported from within Show finds a pause
    // to lift.
    PauseForAd(this);
    interstitial->Show();
    return;
  }
  engine::Log::Info("NOT Loaded Interstitial");
  RequestInterstitial();
}

void GoogleAdImage::HandleOnAdLoaded(const engine::AdNetworkA::Event&) { engine::Log::Info("HandleAdLoaded event received"); }
void GoogleAdImage::HandleOnAdFailedToLoad(const engine::AdNetworkA::Event& args) {
  // Nothing is requested here; the next ShowInterstitial that finds no loaded ad asks again.
  engine::Log::Info("interstitial Failed : " + args.message);
}
void GoogleAdImage::HandleOnAdOpened(const engine::AdNetworkA::Event&) { engine::Log::Info("HandleAdOpened event received"); }
void GoogleAdImage::HandleOnAdClosed(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdClosed event received");
  // Resumed here as well, because RequestInterstitial returns before its own resume when no
  // network is installed.
  ResumeAfterAd(this);
  RequestInterstitial();
}
void GoogleAdImage::HandleOnAdFailedToShow(const engine::AdNetworkA::Event& args) {
  engine::Log::Info("interstitial failed to show: " + args.message);
  ResumeAfterAd(this);
}
void GoogleAdImage::HandleOnAdLeavingApplication(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdLeavingApplication event received");
}

}  // namespace Tarvessa_Mirelow
