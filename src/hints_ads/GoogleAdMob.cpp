/*
 * Keeps a rewarded ad requested ahead of time, pauses the stage while it shows and pays a hint
 * when the network reports the reward. Payment hangs on the earned-reward notice alone: a close
 * without it pays nothing. Closing resumes the stage and requests the next ad, which starts with a
 * fresh payment flag.
 */
#include "hints_ads/GoogleAdMob.h"

#include <sstream>

#include "hints_ads/AdReward.h"

namespace Tarvessa_Mirelow {
using Notice = engine::AdNetworkA::Notice;

void GoogleAdMob::Start() {
  if (InitializeNetworkA(this)) RequestRewardedAd();
}

void GoogleAdMob::RequestRewardedAd() {
  engine::AdNetworkA* network = NetworkA(this);
  if (!network) return;
  // The ad replaced can no longer report its close: its pause ends here.
  ResumeAfterAd(this);
  rewardedAd = network->CreateRewardedAd(AdSetting(this, "ads.networkA.rewardedUnitId"));
  // The flag belongs to the ad object just replaced; left true, it would keep the new ad from
  // paying its hint.
  rewarded_ = false;
  rewardedAd->Subscribe(Notice::Loaded, Handle(this, &GoogleAdMob::HandleRewardedAdLoaded));
  rewardedAd->Subscribe(Notice::FailedToLoad, Handle(this, &GoogleAdMob::HandleRewardedAdFailedToLoad));
  rewardedAd->Subscribe(Notice::Opening, Handle(this, &GoogleAdMob::HandleRewardedAdOpening));
  rewardedAd->Subscribe(Notice::FailedToShow, Handle(this, &GoogleAdMob::HandleRewardedAdFailedToShow));
  rewardedAd->Subscribe(Notice::EarnedReward, Handle(this, &GoogleAdMob::HandleUserEarnedReward));
  rewardedAd->Subscribe(Notice::Closed, Handle(this, &GoogleAdMob::HandleRewardedAdClosed));
  rewardedAd->LoadAd(engine::AdNetworkA::Request{});
}

void GoogleAdMob::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    // Paused first, so that a failure reported during Show can undo it.
    PauseForAd(this);
    rewardedAd->Show();
    return;
  }
  engine::Log::Info("NOT Loaded Interstitial");
  // Reached with no ad object and also with one not yet loaded, which the new request then
  // replaces.
  RequestRewardedAd();
}

void GoogleAdMob::HandleRewardedAdLoaded(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleRewardedAdLoaded event received");
}
void GoogleAdMob::HandleRewardedAdFailedToLoad(const engine::AdNetworkA::Event& args) {
  engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + args.message);
}
void GoogleAdMob::HandleRewardedAdOpening(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleRewardedAdOpening event received");
}
void GoogleAdMob::HandleRewardedAdFailedToShow(const engine::AdNetworkA::Event& args) {
  engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + args.message);
  // Only the pause is undone here; a replacement is requested by a later ShowRewardedAd that finds
  // nothing loaded.
  ResumeAfterAd(this);
}

void GoogleAdMob::HandleUserEarnedReward(const engine::AdNetworkA::Event& args) {
  // One hint per ad object: a repeated report is logged and pays nothing.
  if (!rewarded_) {
    // Set before the grant, so a second report arriving while the hint is being added pays
    // nothing.
    rewarded_ = true;
    GrantAdHint(this);
  }
  std::ostringstream amount;
  // The stream writes a floating-point 1 as "1", where std::to_string would write "1.000000".
  amount << args.amount;
  engine::Log::Info("HandleRewardedAdRewarded event received for " + amount.str() + " " + args.rewardType);
}

void GoogleAdMob::HandleRewardedAdClosed(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleRewardedAdClosed event received");
  ResumeAfterAd(this);
  RequestRewardedAd();
}

}  // namespace Tarvessa_Mirelow
