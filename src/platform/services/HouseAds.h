#pragma once
// The local "house" ad network, behind both AdNetworkA and AdNetworkB, so the
// whole ad flow plays offline with the game's own cards:
//   - banner: a strip at the bottom of the screen cycling the cards; a tap on it
//     reports opened, leaving the application and closed;
//   - interstitial: a full-screen card whose close button appears after a count;
//   - video (rewarded ad, or network B's "video" / "rewardedVideo"): a full-screen
//     card with a visible countdown and a close button from the start. Closing
//     before the countdown ends is skipped (no reward); once it has ended the
//     rewarded ad has earned its reward and closing reports finished.
// Loads (and network B's readiness after Initialize) complete loadDelay seconds
// later, on a later frame; every other notice arrives on the next frame. Settings
// under "ads.house" (see assets/settings.json) set the times and can make loads or
// shows fail; each of its "cards" is a text, or an object of texts by language, shown
// in the player's language (AdNetworkA::SetLanguage), which also gives the words of
// the close buttons and the thanks after a video, and the font of them all.
//
// The overlay is UI in the persistent scene, drawn like every other canvas:
//   HouseAds/Banner, HouseAds/Interstitial (Card, Count, Close),
//   HouseAds/Video (Card, Countdown, Close)
// so the window's pointer and the input script ("click HouseAds/Video/Close") close it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace engine {

class Settings;

class HouseAds {
 public:
  struct Options {
    float loadDelay = 0.5f;               // seconds from a load to its notice
    float interstitialCloseAfter = 3;     // seconds before the close button shows
    float videoSeconds = 5;               // the video's countdown
    bool failLoads = false;               // every load fails, no placement gets ready
    bool failShows = false;               // every show fails
    double rewardAmount = 1;
    std::string rewardType = "hint";
    float cardSeconds = 4;                // how long the banner shows each card
    // Each card's words by language code ("ko", "en"); "" holds words for every language.
    std::vector<std::map<std::string, std::string>> cards{{{"", "Tarvessa Mirelow"}}};
    std::string language = "ko";          // the language the cards are shown in
    std::string font;                     // the font every word is drawn in ("": the game's)
    // The words of its own labels by name, until the game gives the player's.
    std::map<std::string, std::string> words{{"close", "Close"}, {"thanks", "Thanks for watching!"}};
  };
  // A card's words in `language`: its own, else its words for every language, else the
  // English ones, else any it has.
  static const std::string& Words(const std::map<std::string, std::string>& card, const std::string& language);
  enum class Showing { None, Interstitial, Video };

  // "ads.house.*" read from `settings`; missing values keep the defaults above.
  static Options ReadOptions(const Settings& settings);

  HouseAds(World& world, Options options);
  ~HouseAds();
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // Changed at run time by tests and the window's ad settings.
  Options& options();
  Showing showing() const;
  bool bannerShown() const;
  // The video's countdown, in seconds (0 when over or nothing shows).
  float secondsLeft() const;
  // The close button: ends the full-screen ad shown (if the button is up).
  void Close();
  // One frame of the network's clock (the overlay's own component calls it).
  void Tick(float dt);

  struct Impl;
  std::shared_ptr<Impl> impl() const { return impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

// Puts one house network behind the world's AdNetworkA and AdNetworkB slots, with
// options from the settings; returns it (the world's services own it).
HouseAds* InstallHouseAds(World& world, const Settings& settings);

}  // namespace engine
