// The ad scheduler and the six adapters against networks that report what a test
// tells them to: the failure count, the 4-to-1 split, every log line, and that a
// watched ad pays exactly one hint, with or without a main scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "hints_ads/ADManager.h"
#include "hints_ads/GoogleAdBanner.h"
#include "hints_ads/GoogleAdImage.h"
#include "hints_ads/GoogleAdMob.h"
#include "hints_ads/NexaAdBanner.h"
#include "hints_ads/NexaAdRewardVideo.h"
#include "hints_ads/NexaAdVideo.h"
#include "platform/services/Services.h"
#include "platform/store/Random.h"
#include "platform/store/Settings.h"
#include "support/StageFixture.h"

namespace {
using namespace Tarvessa_Mirelow;
using stagetest::Lines;
using stagetest::TallyCall;
using engine::AdNetworkA;
using engine::AdNetworkB;
using Notice = AdNetworkA::Notice;

// A network A whose ads notify when the test says so.
class ScriptedNetworkA : public AdNetworkA {
 public:
  // An ad that does nothing by itself: it stores the handlers an adapter subscribes and counts the
  // calls made on it. A test plays the network by calling Send, which runs the stored handlers on
  // the spot.
  struct Ad : AdNetworkA::Ad {
    ScriptedNetworkA* network = nullptr;
    std::string kind, unit;
    std::map<Notice, std::vector<Handler>> handlers;
    std::vector<Notice> order;  // subscriptions in order
    int loads = 0, shows = 0, hides = 0;
    bool loaded = false;
    void Subscribe(Notice n, Handler h) override {
      order.push_back(n);
      handlers[n].push_back(std::move(h));
    }
    // Counts the request and nothing more. No notice goes out and loaded stays false, so an
    // adapter asked to show an ad finds it not loaded unless a test sets the flag.
    void LoadAd(const Request&) override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    ~Ad() override {
      // The entry is cleared by pointer, not by kind. If an adapter makes the replacement before
      // it drops the old ad, newest already holds the new one, and the old ad's end must not wipe
      // it.
      for (auto& [kind, ad] : network->newest)
        if (ad == this) ad = nullptr;
    }
    void Send(Notice n, std::string message = "", double amount = 0, std::string type = "") {
      Event e{n, std::move(message), amount, std::move(type)};
      // Runs over a copy of the handlers, because a handler may make its adapter drop this ad,
      // which would destroy the map in the middle of the loop. A notice nobody subscribed to has
      // an empty list and does nothing.
      for (auto& h : std::vector<Handler>(handlers[n])) h(e);
    }
  };
  void Initialize(const std::string& id) override { inits.push_back(id); }
  std::unique_ptr<AdNetworkA::Ad> CreateBanner(const std::string& unit, BannerSize, Position) override {
    return Make("banner", unit);
  }
  std::unique_ptr<AdNetworkA::Ad> CreateInterstitial(const std::string& unit) override { return Make("interstitial", unit); }
  std::unique_ptr<AdNetworkA::Ad> CreateRewardedAd(const std::string& unit) override { return Make("rewarded", unit); }
  // Builds the ad for all three Create calls. The caller gets ownership; last and newest keep
  // plain pointers, so tests can reach an ad that belongs to its adapter.
  std::unique_ptr<AdNetworkA::Ad> Make(const char* kind, const std::string& unit) {
    auto ad = std::make_unique<Ad>();
    ad->network = this;
    ad->kind = kind;
    ad->unit = unit;
    last = ad.get();
    newest[kind] = ad.get();
    ++created;
    return ad;
  }
  std::vector<std::string> inits;
  Ad* last = nullptr;                  // the newest ad object (owned by its adapter)
  std::map<std::string, Ad*> newest;  // the newest of each kind, while it lives
  int created = 0;
};

// Answers ready as the test sets it, records the placements it is given and keeps the result
// callback, so a test decides when an ad ends and with which result.
class ScriptedNetworkB : public AdNetworkB {
 public:
  void Initialize(const std::string& id) override { inits.push_back(id); }
  bool IsReady() override { return ready; }
  // The question is recorded whatever the answer, which lets a test count how often a placement
  // was polled.
  bool IsReady(const std::string& placement) override {
    asked.push_back(placement);
    return ready;
  }
  void SetBannerPosition(BannerPosition) override { positioned = true; }
  void ShowBanner(const std::string& placement) override { banners.push_back(placement); }
  void Show(const std::string& placement, ShowOptions o) override {
    shown.push_back(placement);
    // Kept after use, so a test can report the same result twice. The next Show replaces it.
    callback = std::move(o.resultCallback);
  }
  // Ready from the start, so a test that says nothing gets its banner; tests of the waiting or
  // refused paths set this to false.
  bool ready = true, positioned = false;
  std::vector<std::string> inits, asked, banners, shown;
  std::function<void(ShowResult)> callback;
};

class AdsTest : public stagetest::StageTest {
 public:  // the cases' lambdas reach the networks and adapters
  AdsTest() {
    auto a = std::make_unique<ScriptedNetworkA>();
    auto b = std::make_unique<ScriptedNetworkB>();
    // The plain pointers must be taken before the moves below, which leave a and b empty. The
    // services own the networks from then on.
    netA = a.get();
    netB = b.get();
    world.services().adNetworkA = std::move(a);
    world.services().adNetworkB = std::move(b);
    // The game's own settings: the ad ids and the house network's times.
    world.services().OpenSettings(TM_SOURCE_DIR "/assets", testing::TempDir());
  }
  // The adapters, on objects named after them, in their own scene.
  void LoadAdapters() {
    Load(R"({"objects": [
      {"name": "Banner", "components": [{"type": "GoogleAdBanner"}]},
      {"name": "Image", "components": [{"type": "GoogleAdImage"}]},
      {"name": "Mob", "components": [{"type": "GoogleAdMob"}]},
      {"name": "NexaBanner", "components": [{"type": "NexaAdBanner"}]},
      {"name": "NexaReward", "components": [{"type": "NexaAdRewardVideo"}]},
      {"name": "NexaVideo", "components": [{"type": "NexaAdVideo"}]}]})");
  }
  // Public, so that the case lambdas, which hold just an AdsTest reference, can look up an adapter
  // by its object's path.
  template <class T>
  T* Adapter(const char* path) {
    return Get<T>(path);
  }
  ScriptedNetworkA* netA;
  ScriptedNetworkB* netB;
};

TEST_F(AdsTest, FailureCounterRunsOneToFourThenAsksForTheImageAdAndIsStored) {
  LoadMain("", 3);
  auto* ads = world.Find("Main")->GetComponent<ADManager>();
  std::vector<int> counts, stored;
  // Six failures cover a whole round and the start of the next: 1, 2, 3, 4, then the fifth resets
  // to 0 and the sixth gives 1.
  for (int i = 0; i < 6; ++i) {
    ads->AD_GameOver();
    counts.push_back(Data()->failCount);
    stored.push_back(world.services().prefs().GetInt("FailCount"));
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  // The stored value must match after every failure, the reset to 0 included, so a restart in
  // mid-round goes on from the same count.
  EXPECT_EQ(stored, counts);
  // A count of 7 restored from the preferences: the next failure resets and asks at once.
  Data()->failCount = 7;
  // 7 is beyond what counting reaches. A check for exactly the fifth failure would let it grow to
  // 8 and never ask for an ad again.
  ads->AD_GameOver();
  EXPECT_EQ(Data()->failCount, 0);
  EXPECT_EQ(world.services().prefs().GetInt("FailCount"), 0);
}

TEST_F(AdsTest, SchedulerEventsForFailuresRefreshAndHints) {
  // A second ADManager, on its own object, has its two events bound to tallies, so Take returns
  // "Image" or "Movie" for the event that fired instead of an ad being shown.
  LoadMain("", 3, R"({"name": "Image", "components": [{"type": "Tally"}]}, {"name": "Movie", "components": [{"type": "Tally"}]},
    {"name": "Ads", "components": [{"type": "ADManager", "imageADEvent": )" + TallyCall("Image") +
                      R"(, "movieADEvent": )" + TallyCall("Movie") + "}]},");
  auto* ads = world.Find("Ads")->GetComponent<ADManager>();
  // The first four failures fire nothing; the single "Image" comes from the fifth, which resets
  // the count.
  for (int i = 0; i < 5; ++i) ads->AD_GameOver();
  EXPECT_EQ(Take(), Lines{"Image"});
  Data()->failCount = 7;
  ads->AD_GameOver();
  EXPECT_EQ(Take(), Lines{"Image"});
  // Asking for a hint goes straight to the video, with no draw and no counting.
  ads->AD_HintPlus();
  EXPECT_EQ(Take(), Lines{"Movie"});
  // About four image ads to one video over many draws; the failure count stays.
  Data()->failCount = 2;
  // Fixed seeds make the draws repeatable, and three of them keep the split from resting on one
  // lucky sequence.
  for (std::uint32_t seed : {1u, 2024u, 777u}) {
    engine::Random::Seed(seed);
    int movies = 0;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) ads->AD_Refresh();
    for (const std::string& t : Take()) movies += t == "Movie";
    // One video in five means about 1000 of 5000 draws. The tolerance accepts 900 to 1100, roughly
    // three and a half standard deviations (about 28 videos each) to either side.
    EXPECT_NEAR(movies / double(draws), 0.2, 0.02) << seed;
  }
  EXPECT_EQ(Data()->failCount, 2);
}

TEST_F(AdsTest, AdaptersInitialiseRequestAndSubscribeInOrderWithTheSettingsIds) {
  LoadAdapters();
  // The adapters do their setup within this first frame; before it there would be nothing to
  // check.
  Frames(1);
  // Three copies of the id: each of the three network A adapters initialises the network for
  // itself.
  EXPECT_EQ(netA->inits, Lines(3, "house-app-tarvessa"));
  EXPECT_EQ(netA->created, 3);
  // One entry, although three network B adapters are in the scene.
  EXPECT_EQ(netB->inits, Lines{"house-game-tarvessa"});
  EXPECT_EQ(netB->banners, Lines{"banner"});
  EXPECT_TRUE(netB->positioned);
  // The last ad made is the rewarded one, as Mob stands after Banner and Image in the scene; the
  // unit check below confirms it.
  auto* mob = netA->last;
  EXPECT_EQ(mob->unit, "house-rewarded");
  // Comparing the whole list fixes the order and also rules out extra subscriptions: the rewarded
  // ad does not listen for LeavingApplication.
  EXPECT_EQ(mob->order, (std::vector<Notice>{Notice::Loaded, Notice::FailedToLoad, Notice::Opening,
                                             Notice::FailedToShow, Notice::EarnedReward, Notice::Closed}));
  EXPECT_EQ(mob->loads, 1);
}

TEST_F(AdsTest, EveryLogLineOfTheAdapters) {
  LoadMain("", 3);
  LoadAdapters();
  Frames(1);
  // Drops the lines logged during setup, which would otherwise count towards the first step.
  Messages();
  struct Step {
    const char* kind;  // the ad object: banner, interstitial, rewarded; or an operation
    Notice notice;
    const char* message;
    Lines lines;
  };
  const Step steps[] = {
      {"banner", Notice::Loaded, "", {"log HandleAdLoaded event received_banner"}},
      {"banner", Notice::FailedToLoad, "no fill", {"log HandleFailedToReceiveAd_banner event received with message: no fill"}},
      {"banner", Notice::Opening, "", {"log HandleAdOpened event received_banner"}},
      {"banner", Notice::Closed, "", {"log HandleAdClosed event received_banner"}},
      {"banner", Notice::LeavingApplication, "", {"log HandleAdLeavingApplication event received_banner"}},
      {"interstitial", Notice::Loaded, "", {"log HandleAdLoaded event received"}},
      {"interstitial", Notice::FailedToLoad, "no fill", {"log interstitial Failed : no fill"}},
      {"interstitial", Notice::Opening, "", {"log HandleAdOpened event received"}},
      {"interstitial", Notice::LeavingApplication, "", {"log HandleAdLeavingApplication event received"}},
      {"interstitial", Notice::Closed, "", {"log HandleAdClosed event received"}},
      {"rewarded", Notice::Loaded, "", {"log HandleRewardedAdLoaded event received"}},
      {"rewarded", Notice::FailedToLoad, "no fill", {"log HandleRewardedAdFailedToLoad event received with message: no fill"}},
      {"rewarded", Notice::Opening, "", {"log HandleRewardedAdOpening event received"}},
      {"rewarded", Notice::FailedToShow, "busy", {"log HandleRewardedAdFailedToShow event received with message: busy"}},
      {"rewarded", Notice::EarnedReward, "", {"log HandleRewardedAdRewarded event received for 10 coins"}},
      {"rewarded", Notice::Closed, "", {"log HandleRewardedAdClosed event received"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.kind) + " " + step.lines[0]);
    // Looked up afresh for every step, since an adapter may have replaced its ad after the notice
    // before. A kind with no living ad gives null, and the assertion stops the test there.
    ScriptedNetworkA::Ad* ad = netA->newest[step.kind];
    ASSERT_NE(ad, nullptr);
    // Amount and type go with every notice, but just the reward line prints them: 10 and "coins"
    // become "for 10 coins".
    ad->Send(step.notice, step.message, 10, "coins");
    EXPECT_EQ(Messages(), step.lines);
  }
  // Shows without a loaded ad: the interstitial's words on both, and a new request.
  int created = netA->created;
  Get<GoogleAdImage>("Image")->ShowInterstitial();
  EXPECT_EQ(Messages(), Lines{"log NOT Loaded Interstitial"});
  Get<GoogleAdMob>("Mob")->ShowRewardedAd();
  EXPECT_EQ(Messages(), Lines{"log NOT Loaded Interstitial"});
  // One new interstitial and one new rewarded ad: a show that finds nothing loaded also prepares
  // the next attempt.
  EXPECT_EQ(netA->created, created + 2);
  // Network B: not ready, then each result.
  netB->ready = false;
  Get<NexaAdRewardVideo>("NexaReward")->ShowRewarded();
  Get<NexaAdVideo>("NexaVideo")->ShowRewarded();
  EXPECT_EQ(Messages(), (Lines{"log AD FAIL", "log AD FAIL"}));
  // A refused show must stop at the log line and never reach the network.
  EXPECT_EQ(netB->shown, Lines{});
  netB->ready = true;
  const std::pair<AdNetworkB::ShowResult, const char*> results[] = {
      {AdNetworkB::ShowResult::Failed, "error The ad failed to be shown."},
      {AdNetworkB::ShowResult::Skipped, "log The ad was skipped before reaching the end."},
      {AdNetworkB::ShowResult::Finished, "log The ad was successfully shown."},
  };
  for (const char* adapter : {"NexaReward", "NexaVideo"}) {
    for (const auto& [result, line] : results) {
      if (std::string(adapter) == "NexaReward") Get<NexaAdRewardVideo>(adapter)->ShowRewarded();
      else Get<NexaAdVideo>(adapter)->ShowRewarded();
      // ShowRewarded has just stored a fresh callback, so each result goes to a show of its own.
      netB->callback(result);
      EXPECT_EQ(Messages(), Lines{line}) << adapter;
    }
  }
  // Three shows per adapter, one for each result. The placement is what tells the two apart:
  // "rewardedVideo" against "video".
  EXPECT_EQ(netB->shown, (Lines{"rewardedVideo", "rewardedVideo", "rewardedVideo", "video", "video", "video"}));
}

TEST_F(AdsTest, AWatchedAdPaysExactlyOneHint) {
  struct Case {
    const char* what;
    std::function<void(AdsTest&)> watch;
    int hints;  // after, from 3
  };
  const Case cases[] = {
      {"a reward of 10 is one hint", [](AdsTest& t) { t.netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 10, "coins"); }, 4},
      {"a reward reported twice is one hint",
       [](AdsTest& t) {
         // Both notices go to the same ad object; the second must add nothing, so 3 becomes 4 and
         // not 5.
         t.netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 1, "hint");
         t.netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 1, "hint");
       }, 4},
      {"the next ad object pays again",
       [](AdsTest& t) {
         // The ad is looked up again after Closed, so the second reward comes from the ad that is
         // current by then: 3, then 4, then 5.
         t.netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 1, "hint");
         t.netA->newest["rewarded"]->Send(Notice::Closed);
         t.netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 1, "hint");
       }, 5},
      {"finished reported twice is one hint",
       [](AdsTest& t) {
         t.Adapter<NexaAdRewardVideo>("NexaReward")->ShowRewarded();
         // One show whose callback runs twice: the payment belongs to the show, not to the report.
         t.netB->callback(AdNetworkB::ShowResult::Finished);
         t.netB->callback(AdNetworkB::ShowResult::Finished);
       }, 4},
      {"skipped pays nothing",
       [](AdsTest& t) {
         t.Adapter<NexaAdRewardVideo>("NexaReward")->ShowRewarded();
         t.netB->callback(AdNetworkB::ShowResult::Skipped);
       }, 3},
      {"the plain video pays nothing",
       [](AdsTest& t) {
         t.Adapter<NexaAdVideo>("NexaVideo")->ShowRewarded();
         t.netB->callback(AdNetworkB::ShowResult::Finished);
       }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saves = 0;
    LoadMain("", 3);
    LoadAdapters();
    Frames(1);
    c.watch(*this);
    EXPECT_EQ(Data()->hint, c.hints);
    EXPECT_EQ(TextOf("Canvas/HintCount"), std::to_string(c.hints));
    // One save for each hint paid: 4 hints means one save, 5 means two, and 3 means the record was
    // not written at all.
    EXPECT_EQ(saves, c.hints - 3);
    // Both scenes go, and a frame passes to carry out the unloading, so the next case starts with
    // new adapters and a display built from 3 hints.
    world.UnloadSceneAsync("Test");
    world.UnloadSceneAsync("MainScene");
    Frames(1);
  }
}

TEST_F(AdsTest, ARewardAfterTheMainSceneIsGoneGoesIntoTheRecordAndTheNextDisplay) {
  LoadMain("", 3);
  LoadAdapters();
  Frames(1);
  // The main scene is replaced while the video plays; the record component stays.
  Load(R"({"objects": [{"name": "Record", "components": [{"type": "Database"}]}]})", "Lobby");
  world.UnloadSceneAsync("MainScene");
  Frames(1);
  Messages();
  // The adapters' scene is still loaded, so the rewarded ad is alive although the hint display is
  // gone.
  netA->newest["rewarded"]->Send(Notice::EarnedReward, "", 1, "hint");
  EXPECT_EQ(Data()->hint, 4);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Messages(), Lines{"log HandleRewardedAdRewarded event received for 1 hint"});
  // The next main scene (no boot in it: the registry lives on) shows it.
  std::string next = stagetest::MainSceneJson();
  std::string boot = R"({"name": "Boot", "components": [{"type": "MainSystemStart"}]},)";
  // If the boot text ever changes, find returns npos and erase throws, so the test fails here
  // rather than load a second boot.
  next.erase(next.find(boot), boot.size());
  Load(next, "MainScene");
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/HintCount"), "4");
}

TEST_F(AdsTest, NetworkBBannerAsksEveryHalfSecondUntilReady) {
  netB->ready = false;
  LoadAdapters();
  Frames(1);
  // Forgets the checks made at startup, so that just those of the next second are counted.
  netB->asked.clear();
  Frames(60);  // one second: two more checks
  EXPECT_EQ(netB->asked, Lines(2, "banner"));
  netB->ready = true;
  // The next check is due 30 frames on; the extra frame allows for rounding of the frame times.
  Frames(31);
  EXPECT_EQ(netB->banners, Lines{"banner"});
  Frames(60);
  // Two refused checks and the one that succeeded. Had the polling gone on, the last 60 frames
  // would have brought about two more.
  EXPECT_EQ(netB->asked.size(), 3u);
}

}  // namespace
