/*
 * Requests a bottom banner at start and keeps the ad network told of the player's language. Start
 * asks for the banner only once the network is initialised. Update compares the current language
 * code with the last one handled and goes on only when they differ. The banner's notices come back
 * through handles to this component and are just logged.
 */
#include "hints_ads/GoogleAdBanner.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "hints_ads/AdReward.h"
#include "text/Languages.h"

namespace Tarvessa_Mirelow {
using Notice = engine::AdNetworkA::Notice;

void GoogleAdBanner::Start() {
  if (InitializeNetworkA(this)) RequestBanner();
}

void GoogleAdBanner::Update() {
  GameDataManager* data = ReachGameData(this, nullptr);
  if (!data) return;
  // The cards are in the player's language, by its code in the languages table.
  const Languages& languages = Languages::Current();
  const LanguageEntry* language = languages.Find(int32_t(data->language));
  if (!language) language = languages.Fallback();
  // The code comes from the stored language's entry, else from the table's fallback entry, else it
  // is "ko" when the table yields neither.
  std::string code = language ? language->code : "ko";
  // On a change from "ko" to another code one frame gets past this line; the frames after it stop
  // here until the code changes again.
  if (code == language_) return;
  if (engine::AdNetworkA* network = NetworkA(this)) {
    engine::AdNetworkA::Language said{code, language ? language->font : "", {}};
    // Taking the id from the entry found keeps the words in the same language as the code and
    // font, also when the fallback stepped in.
    int32_t id = language ? language->id : int32_t(data->language);
    // None where the assets have no languages table: the network keeps its own.
    said.words["close"] = Say(id, kClose, "");
    said.words["thanks"] = Say(id, kThanks, "");
    network->SetLanguage(said);
  }
  // Recorded even when no network was found, so the missing service is reported once per language
  // change and not on every frame.
  language_ = code;
}

void GoogleAdBanner::RequestBanner() {
  engine::AdNetworkA* network = NetworkA(this);
  if (!network) return;
  banner = network->CreateBanner(AdSetting(this, "ads.networkA.bannerUnitId"), engine::AdNetworkA::BannerSize::SmartBanner,
                                 engine::AdNetworkA::Position::Bottom);
  // The handlers go on before LoadAd, so a notice raised during the load already finds them.
  banner->Subscribe(Notice::Loaded, Handle(this, &GoogleAdBanner::HandleOnAdLoaded_banner));
  banner->Subscribe(Notice::FailedToLoad, Handle(this, &GoogleAdBanner::HandleOnAdFailedToLoad_banner));
  banner->Subscribe(Notice::Opening, Handle(this, &GoogleAdBanner::HandleOnAdOpened_banner));
  banner->Subscribe(Notice::Closed, Handle(this, &GoogleAdBanner::HandleOnAdClosed_banner));
  banner->Subscribe(Notice::LeavingApplication, Handle(this, &GoogleAdBanner::HandleOnAdLeavingApplication_banner));
  banner->LoadAd(engine::AdNetworkA::Request{});
}

void GoogleAdBanner::ShowBanner() {
  // There is no banner until RequestBanner has run with a network installed; until then showing
  // and hiding do nothing.
  if (banner) banner->Show();
}

void GoogleAdBanner::HideBanner() {
  if (banner) banner->Hide();
}

void GoogleAdBanner::HandleOnAdLoaded_banner(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdLoaded event received_banner");
}
void GoogleAdBanner::HandleOnAdFailedToLoad_banner(const engine::AdNetworkA::Event& args) {
  engine::Log::Info("HandleFailedToReceiveAd_banner event received with message: " + args.message);
}
void GoogleAdBanner::HandleOnAdOpened_banner(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdOpened event received_banner");
}
void GoogleAdBanner::HandleOnAdClosed_banner(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdClosed event received_banner");
}
void GoogleAdBanner::HandleOnAdLeavingApplication_banner(const engine::AdNetworkA::Event&) {
  engine::Log::Info("HandleAdLeavingApplication event received_banner");
}

}  // namespace Tarvessa_Mirelow
