// The house ad network behind both ad services, played through the adapters:
// loads arrive later, the overlays show and count down, closing early skips,
// waiting it out earns the hint, and the failure switches fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/GameDataManager.h"
#include "hints_ads/GoogleAdBanner.h"
#include "hints_ads/GoogleAdImage.h"
#include "hints_ads/GoogleAdMob.h"
#include "hints_ads/NexaAdRewardVideo.h"
#include "platform/services/HouseAds.h"
#include "platform/store/Settings.h"
#include "platform/view/Button.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using Showing = engine::HouseAds::Showing;

// Plays the house ads through the game's own adapter components. Scenes are loaded from JSON,
// frames are stepped by hand, and the results are read from the overlay objects under HouseAds in
// the persistent scene and from the log lines. Time is counted in frames, 60 to a second: a
// video's five seconds are 300 frames.
class HouseAdsTest : public stagetest::StageTest {
 protected:
  HouseAdsTest() {
    // The game's own settings: the ad ids and the house network's times.
    world.services().OpenSettings(TM_SOURCE_DIR "/assets", testing::TempDir());
    world.services().SetAssetsRoot(TM_SOURCE_DIR "/assets");  // its languages: the cards' codes
    house = engine::InstallHouseAds(world, world.services().settings());
  }
  // Splices the type name into a scene with one object named "Ad", the name the tests look the
  // adapter up by afterwards.
  void LoadAdapter(const char* type) {
    Load(std::string(R"({"objects": [{"name": "Ad", "components": [{"type": ")") + type + R"("}]}]})");
  }
  // False both for an overlay that is hidden and for one that does not exist, so a check for "not
  // shown" also holds before the overlay was ever built.
  bool Active(const char* path) {
    engine::GameObject* o = world.persistentScene()->Find(path);
    return o && o->activeInHierarchy();
  }
  // Unlike Active, this and Press follow the path without a check: the object and its component
  // must exist, or the test crashes instead of failing.
  std::string Label(const char* path) { return world.persistentScene()->Find(path)->GetComponent<engine::Text>()->text; }
  // Calls the button's click directly, with no pointer position involved. The tests step a frame
  // afterwards before they look at the outcome.
  void Press(const char* path) { world.persistentScene()->Find(path)->GetComponent<engine::Button>()->Click(); }
  engine::HouseAds* house;
};

TEST_F(HouseAdsTest, RewardedAdLoadsLaterCountsDownAndPaysOnceWhenWatchedOut) {
  LoadMain("", 3);
  LoadAdapter("GoogleAdMob");
  // Messages() hands over the lines gathered so far and starts afresh. Dropping what the loading
  // logged lets the checks below compare whole lists, so an unexpected extra line fails too.
  Messages();
  Frames(30);  // the network's clock starts on the frame after the request
  EXPECT_EQ(Messages(), Lines{});
  Frames(3);  // half a second, then the notice on the next frame
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdLoaded event received"});
  Get<GoogleAdMob>("Ad")->ShowRewardedAd();
  // The network counts as showing at once, while the opening event reaches the adapter with the
  // next frame.
  EXPECT_EQ(house->showing(), Showing::Video);
  Frames(1);
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdOpening event received"});
  EXPECT_TRUE(Active("HouseAds/Video"));
  EXPECT_TRUE(Active("HouseAds/Video/Close"));
  EXPECT_EQ(Label("HouseAds/Video/Countdown"), "5");
  Frames(60);
  EXPECT_EQ(Label("HouseAds/Video/Countdown"), "4");
  // 1 + 60 + 300 = 361 frames since the show, past the 300 of the full video. The hint goes from 3
  // to 4 while the overlay is still open: watching to the end pays, not the closing.
  Frames(300);
  EXPECT_EQ(Data()->hint, 4);
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdRewarded event received for 1 hint"});
  Press("HouseAds/Video/Close");
  Frames(1);
  EXPECT_FALSE(Active("HouseAds/Video"));
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdClosed event received"});
  Frames(40);  // the next ad is already loading
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdLoaded event received"});
  // Neither closing the video nor loading the next one pays again, and the single save belongs to
  // the one hint earned.
  EXPECT_EQ(Data()->hint, 4);
  EXPECT_EQ(saves, 1);
}

TEST_F(HouseAdsTest, ClosingTheVideoEarlyIsSkippedOnBothNetworks) {
  LoadMain("", 3);
  LoadAdapter("GoogleAdMob");
  // The second adapter lives in a scene of its own, so both networks are present at once and share
  // the one house video overlay.
  Load(R"({"objects": [{"name": "Nexa", "components": [{"type": "NexaAdRewardVideo"}, {"type": "NexaAdBanner"}]}]})", "B");
  Frames(40);
  Get<GoogleAdMob>("Ad")->ShowRewardedAd();
  // Two of the five seconds, so this close comes too early for a reward.
  Frames(120);
  Press("HouseAds/Video/Close");
  Frames(1);
  world.FindScene("B")->Find("Nexa")->GetComponent<NexaAdRewardVideo>()->ShowRewarded();
  Messages();
  Frames(1);
  // The count starts again at 5 for the new video; nothing carries over from the one closed after
  // two seconds.
  EXPECT_EQ(Label("HouseAds/Video/Countdown"), "5");
  Frames(60);
  Press("HouseAds/Video/Close");
  Frames(1);
  // The rewarded ad closed before has loaded its successor meanwhile.
  EXPECT_EQ(Messages(), (Lines{"log HandleRewardedAdLoaded event received", "log The ad was skipped before reaching the end."}));
  world.FindScene("B")->Find("Nexa")->GetComponent<NexaAdRewardVideo>()->ShowRewarded();
  // One frame more than the 300 of the full video, so the same Close button now ends in success
  // instead of a skip.
  Frames(301);
  Press("HouseAds/Video/Close");
  Frames(1);
  EXPECT_EQ(Messages(), Lines{"log The ad was successfully shown."});
  // 3 + 1: of the three videos shown only the last was watched out, and only that one paid.
  EXPECT_EQ(Data()->hint, 4);
}

TEST_F(HouseAdsTest, InterstitialCloseButtonAppearsAfterItsCount) {
  LoadAdapter("GoogleAdImage");
  Frames(35);
  Messages();
  Get<GoogleAdImage>("Ad")->ShowInterstitial();
  Frames(1);
  EXPECT_TRUE(Active("HouseAds/Interstitial"));
  EXPECT_FALSE(Active("HouseAds/Interstitial/Close"));
  EXPECT_EQ(Label("HouseAds/Interstitial/Count"), "3");
  // Asks the network itself, since the button is still inactive. The overlay must survive this:
  // the list at the end holds a single closed event.
  house->Close();  // no button yet: nothing
  // 1 + 180 frames pass the count of three seconds, after which the button appears.
  Frames(180);
  EXPECT_TRUE(Active("HouseAds/Interstitial/Close"));
  Press("HouseAds/Interstitial/Close");
  Frames(1);
  EXPECT_FALSE(Active("HouseAds/Interstitial"));
  EXPECT_EQ(Messages(), (Lines{"log HandleAdOpened event received", "log HandleAdClosed event received"}));
}

TEST_F(HouseAdsTest, BannerStripShowsOnceLoadedAndHides) {
  LoadAdapter("GoogleAdBanner");
  Frames(1);
  EXPECT_FALSE(Active("HouseAds/Banner"));
  // 35 frames in all, enough for the half-second load; the adapter shows the strip without a
  // further call.
  Frames(34);
  EXPECT_TRUE(house->bannerShown());
  EXPECT_TRUE(Active("HouseAds/Banner"));
  EXPECT_EQ(Label("HouseAds/Banner/Card"), world.services().settings().GetString("ads.house.cards.0.ko"));
  Messages();
  Press("HouseAds/Banner");
  Frames(1);
  EXPECT_EQ(Messages(), (Lines{"log HandleAdOpened event received_banner", "log HandleAdLeavingApplication event received_banner",
                               "log HandleAdClosed event received_banner"}));
  // Hiding and showing again both act at once, with no frame between call and check, and the
  // loaded banner needs no new load.
  Get<GoogleAdBanner>("Ad")->HideBanner();
  EXPECT_FALSE(Active("HouseAds/Banner"));
  Get<GoogleAdBanner>("Ad")->ShowBanner();
  EXPECT_TRUE(Active("HouseAds/Banner"));
}

// The cards speak the player's language, switched at run time; a card with words for
// every language shows them in each, and one without the player's language falls
// back to English. Cards that are neither are left out, each with an error line.
TEST_F(HouseAdsTest, BannerCardsFollowThePlayersLanguage) {
  LoadMain("", 3);
  LoadAdapter("GoogleAdBanner");
  Frames(40);
  ASSERT_TRUE(Active("HouseAds/Banner"));
  using Language = GameDataManager::Language;
  const struct {
    const char* what;
    std::map<std::string, std::string> card;
    std::string korean, english;
  } cases[] = {
      {"both languages", {{"ko", "힌트를 받아요"}, {"en", "Earn a hint"}}, "힌트를 받아요", "Earn a hint"},
      {"words for every language", {{"", "Tarvessa Mirelow"}}, "Tarvessa Mirelow", "Tarvessa Mirelow"},
      {"English only", {{"en", "Earn a hint"}}, "Earn a hint", "Earn a hint"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The options are changed on the running network. With a single card in the list, the label
    // cannot depend on which card's turn it is.
    house->options().cards = {c.card};
    Data()->language = Language::Korean;
    Frames(2);
    EXPECT_EQ(Label("HouseAds/Banner/Card"), c.korean);
    Data()->language = Language::English;
    Frames(2);
    EXPECT_EQ(Label("HouseAds/Banner/Card"), c.english);
  }

  std::string dir = testing::TempDir() + "/house-cards";
  std::filesystem::create_directories(dir);
  // Six entries, of which the plain text and the ko/en pair are kept. The number, the empty
  // object, the empty text and the object with a number for its text each cost one error line,
  // four in all.
  std::ofstream(dir + "/settings.json") << R"({"ads": {"house": {"cards": [
      "Plain", {"ko": "가", "en": "A"}, 3, {}, "", {"ko": 4}]}}})";
  Messages();
  engine::HouseAds::Options read = engine::HouseAds::ReadOptions(engine::Settings(dir, dir + "/none"));
  EXPECT_EQ(read.cards, (std::vector<std::map<std::string, std::string>>{{{"", "Plain"}}, {{"ko", "가"}, {"en", "A"}}}));
  Lines errors = Messages();
  ASSERT_EQ(errors.size(), 4u);
  // The index is the place in the settings list, kept cards included: the number 3 stands third,
  // hence cards.2, though it is the first error.
  EXPECT_EQ(errors[0], "error settings: ads.house.cards.2: a card is a text, or an object of texts by language; it is left out");
  std::filesystem::remove_all(dir);
}

TEST_F(HouseAdsTest, SettingsMakeLoadsAndShowsFail) {
  struct Case {
    const char* what;
    bool failLoads, failShows;
    Lines lines;
  };
  const Case cases[] = {
      {"loads fail", true, false,
       {"log HandleRewardedAdFailedToLoad event received with message: no ad to fill (ads.house.failLoads)",
        "log NOT Loaded Interstitial", "log AD FAIL"}},
      {"shows fail", false, true,
       {"log HandleRewardedAdLoaded event received",
        "log HandleRewardedAdFailedToShow event received with message: showing is switched off (ads.house.failShows)",
        "error The ad failed to be shown."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both switches are set before the scenes load, because the adapters ask for their ads on
    // loading; set later, failLoads would miss that request. Writing both each round also clears
    // what the round before left on.
    house->options().failLoads = c.failLoads;
    house->options().failShows = c.failShows;
    LoadMain("", 3);
    LoadAdapter("GoogleAdMob");
    Load(R"({"objects": [{"name": "Nexa", "components": [{"type": "NexaAdRewardVideo"}, {"type": "NexaAdBanner"}]}]})", "B");
    Messages();
    Frames(40);
    Get<GoogleAdMob>("Ad")->ShowRewardedAd();
    Frames(1);
    world.FindScene("B")->Find("Nexa")->GetComponent<NexaAdRewardVideo>()->ShowRewarded();
    Frames(1);
    // Nothing was taken since before the 40 frames, so this list covers load and show together, in
    // order: first the rewarded ad's load, then its show, then the other network's.
    EXPECT_EQ(Messages(), c.lines);
    // A refused show must not leave the network busy, and the hint stays at 3.
    EXPECT_EQ(house->showing(), Showing::None);
    EXPECT_EQ(Data()->hint, 3);
    // The network outlives the scenes, the adapters must not: one left over would add its own
    // lines to the next case.
    for (const char* s : {"Test", "B", "MainScene"}) world.UnloadSceneAsync(s);
    Frames(1);
  }
}

}  // namespace
