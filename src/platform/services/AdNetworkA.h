#pragma once
// The AdNetworkA service: banners, interstitials and rewarded ads, each an ad
// object the caller owns. Notices reach the handlers subscribed on the object, on
// the main thread, on a later frame than the call that caused them, never inside
// it; an object that is gone receives nothing more.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AdNetworkA {
 public:
  enum class Notice { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed, LeavingApplication };
  // What a notice carries: the failure message, or the reward's amount and type.
  struct Event {
    Notice notice = Notice::Loaded;
    std::string message;
    double amount = 0;
    std::string rewardType;
  };
  using Handler = std::function<void(const Event&)>;
  // An ad request: no keywords and no targeting are ever set.
  struct Request {};
  enum class BannerSize { SmartBanner };
  enum class Position { Bottom };

  class Ad {
   public:
    virtual ~Ad() = default;
    // Handlers of one notice run in the order subscribed.
    virtual void Subscribe(Notice notice, Handler handler) = 0;
    virtual void LoadAd(const Request& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Banners only: hides a shown banner.
    virtual void Hide() = 0;
  };

  virtual ~AdNetworkA() = default;
  virtual void Initialize(const std::string& applicationId) = 0;
  virtual std::unique_ptr<Ad> CreateBanner(const std::string& adUnitId, BannerSize size, Position position) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<Ad> CreateRewardedAd(const std::string& adUnitId) = 0;
  // The player's language, for the network's own ads: its code ("ko", "en"), the font
  // their words are drawn in ("": the game's text font) and the game's words for the
  // ads' own labels, by name ("close", "thanks"). A network that follows the
  // device's language ignores it.
  struct Language {
    std::string code;
    std::string font;
    std::map<std::string, std::string> words;
  };
  virtual void SetLanguage(const Language& /*language*/) {}
};

}  // namespace engine
