/*
 * Plays the part of two ad networks with ads the engine draws itself: a banner strip and
 * full-screen cards. The classes for networks A and B turn their interfaces into calls on one
 * shared Impl, which holds the waiting loads, the full-screen ad and the timers, so one
 * full-screen ad at a time is allowed across both. Time enters through Tick, run by a component on
 * the overlay, and Tick ends in Refresh, which rewrites the widgets from the state. Reports to the
 * game are posted to the world's queue, so no handler runs inside the call that caused it.
 */
#include "platform/services/HouseAds.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "platform/view/Button.h"
#include "platform/view/Canvas.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "platform/view/Text.h"

namespace engine {
namespace {
using Notice = AdNetworkA::Notice;
// Describes network A's ads only; network B is tracked by flags and a callback.
enum class AdKind { Banner, Interstitial, Rewarded };

// One AdNetworkA ad object's state; the network keeps only weak links to it.
struct AdState {
  AdKind kind = AdKind::Banner;
  std::map<Notice, std::vector<AdNetworkA::Handler>> handlers;
  bool loaded = false;
  bool hidden = false;
};

// `left` counts down in seconds. One ad may have several loads waiting, and each gives its own
// notice.
struct PendingLoad {
  std::weak_ptr<AdState> ad;
  float left = 0;
};

// The full-screen ad on screen.
struct FullScreen {
  HouseAds::Showing kind = HouseAds::Showing::None;
  float elapsed = 0;
  std::weak_ptr<AdState> adA;                                 // network A's ad, if it is one
  std::function<void(AdNetworkB::ShowResult)> resultB;        // network B's callback, if it is one
  bool ended = false;                                         // the video's countdown is over
};

const char* kBannerColour = "#20284c";
const char* kCardColour = "#140f24";

GameObject* Element(Scene* scene, const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 size, Vec2 at) {
  GameObject* o = scene->CreateObject(name, parent->transform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(at);
  return o;
}

Image* Fill(GameObject* o, const char* hex) {
  auto* image = o->AddComponent<Image>();
  image->SetColor(hex);
  return image;
}

Text* Label(GameObject* o, int fontSize, const char* hex, std::string text) {
  auto* t = o->AddComponent<Text>();
  t->fontSize = fontSize;
  t->alignment = Text::Alignment::MiddleCenter;
  t->SetColor(hex);
  t->text = std::move(text);
  return t;
}

// The red close button at the top right of a full-screen card; its words in `label`.
GameObject* CloseButton(Scene* scene, GameObject* card, std::function<void()> onClick, Ref<Text>* label) {
  GameObject* c = Element(scene, "Close", card, {1, 1}, {1, 1}, {1, 1}, {120, 64}, {-16, -16});
  Fill(c, "#d9404c");
  *label = Label(Element(scene, "Label", c, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 26, "#ffffff", "");
  c->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  return c;
}
}  // namespace

// Has to be owned by a shared_ptr before Build runs, since Build takes weak_from_this. HouseAds
// and network B own it; the ads, the buttons and the overlay's component hold weak links and skip
// their calls into it once it is gone.
struct HouseAds::Impl : std::enable_shared_from_this<HouseAds::Impl> {
  World& world;
  Options options;
  std::vector<PendingLoad> loads;
  FullScreen full;
  // The one banner of network A that may show: the last created, or the last whose Show was
  // called. It expires with its ad object.
  std::weak_ptr<AdState> bannerA;
  bool bannerB = false;
  bool initializedB = false;
  // Seconds since network B was initialised, measured against loadDelay in ReadyB.
  float sinceInitB = 0;
  float cardTime = 0;
  size_t card = 0;
  Ref<GameObject> banner, interstitial, video, interClose, videoClose;
  Ref<Text> bannerText, interCard, interCount, videoCountdown, videoCard, interCloseLabel, videoCloseLabel;

  Impl(World& w, Options o) : world(w), options(std::move(o)) {}

  // Delivers on the next frame; `loaded` is set on the ad at that moment.
  void Notify(const std::weak_ptr<AdState>& ad, AdNetworkA::Event e, bool loaded = false) {
    world.Post([ad, e, loaded] {
      std::shared_ptr<AdState> a = ad.lock();
      if (!a) return;
      // Set before the handlers run, so a Loaded handler can call Show at once.
      if (loaded) a->loaded = true;
      std::vector<AdNetworkA::Handler> handlers = a->handlers[e.notice];  // a handler may subscribe more
      for (const auto& h : handlers) h(e);
    });
  }
  void Notify(const std::weak_ptr<AdState>& ad, Notice notice, std::string message = "") {
    AdNetworkA::Event e;
    e.notice = notice;
    e.message = std::move(message);
    Notify(ad, std::move(e));
  }
  void Result(std::function<void(AdNetworkB::ShowResult)> callback, AdNetworkB::ShowResult result) {
    // An empty callback posts nothing, which lets Close call this for network A's ads as well.
    if (callback) world.Post([callback = std::move(callback), result] { callback(result); });
  }

  // Why a full-screen ad cannot show now, or "".
  std::string CannotShow() const {
    if (full.kind != Showing::None) return "another ad is on screen";
    if (options.failShows) return "showing is switched off (ads.house.failShows)";
    return "";
  }

  void ShowA(const std::shared_ptr<AdState>& ad) {
    // A banner needs no finished load here: it becomes the current one, and BannerShown keeps it
    // off the screen until its load is delivered.
    if (ad->kind == AdKind::Banner) {
      ad->hidden = false;
      bannerA = ad;
      Refresh();
      return;
    }
    // A refused show leaves `loaded` alone, so the same ad can be tried again later. An accepted
    // one uses the load up, and LoadAd has to complete again before the next Show.
    std::string why = ad->loaded ? CannotShow() : "no ad is loaded";
    if (!why.empty()) return Notify(ad, Notice::FailedToShow, why);
    ad->loaded = false;
    full = {ad->kind == AdKind::Interstitial ? Showing::Interstitial : Showing::Video, 0, ad, nullptr, false};
    Notify(ad, Notice::Opening);
    Refresh();
  }

  // A tap on the banner: network A's banner reports it opened, that the player
  // left for the advertised page, and back again.
  void BannerTapped() {
    std::shared_ptr<AdState> a = bannerA.lock();
    // With only network B's strip on screen a tap reports nothing, as there is no loaded banner of
    // network A to tell.
    if (!a || !a->loaded || a->hidden) return;
    for (Notice n : {Notice::Opening, Notice::LeavingApplication, Notice::Closed}) Notify(a, n);
  }

  bool ReadyB(const std::string& placement) const {
    // Network B has no load step: its placements become ready once loadDelay seconds have passed
    // since Initialize. With a delay of 2, 1.9 seconds is too early and 2.0 is enough. The banner
    // stays ready during a full-screen ad; the videos do not.
    if (!initializedB || options.failLoads || sinceInitB < options.loadDelay) return false;
    if (placement == "banner") return true;
    return (placement == "video" || placement == "rewardedVideo") && full.kind == Showing::None;
  }

  void ShowB(const std::string& placement, AdNetworkB::ShowOptions o) {
    // CannotShow is asked as well because ReadyB does not look at failShows. A refusal still
    // answers the callback, with Failed.
    if (!ReadyB(placement) || !CannotShow().empty()) return Result(std::move(o.resultCallback), AdNetworkB::ShowResult::Failed);
    full = {Showing::Video, 0, {}, std::move(o.resultCallback), false};
    Refresh();
  }

  void Close() {
    if (full.kind == Showing::None) return;
    // The close button is hidden during this time, but HouseAds::Close can be called directly, so
    // the rule is kept here too.
    if (full.kind == Showing::Interstitial && full.elapsed < options.interstitialCloseAfter) return;
    // Moving leaves `kind` as it was, so `full` has to be reset as well, or CannotShow would go on
    // reporting an ad on screen.
    FullScreen was = std::move(full);
    full = {};
    if (!was.adA.expired()) Notify(was.adA, Notice::Closed);
    // The countdown decides the result: a 5-second video closed after 3 seconds is Skipped, after
    // 5 it is Finished.
    Result(std::move(was.resultB), was.ended ? AdNetworkB::ShowResult::Finished : AdNetworkB::ShowResult::Skipped);
    Refresh();
  }

  void Tick(float dt) {
    TickLoads(dt);
    if (initializedB) sinceInitB += dt;
    if (full.kind != Showing::None) full.elapsed += dt;
    // `elapsed` goes on growing while a finished video waits to be closed, so `ended` makes this
    // step run once per video. The reward falls due here and not in Close, so closing early earns
    // none.
    if (full.kind == Showing::Video && !full.ended && full.elapsed >= options.videoSeconds) {
      full.ended = true;
      // Network B's video has no adA, so the lock gives null here and its callback tells the
      // outcome on closing.
      if (std::shared_ptr<AdState> ad = full.adA.lock(); ad && ad->kind == AdKind::Rewarded) {
        AdNetworkA::Event e;
        e.notice = Notice::EarnedReward;
        e.amount = options.rewardAmount;
        e.rewardType = options.rewardType;
        Notify(ad, std::move(e));
      }
    }
    cardTime += dt;
    // With 3 cards the index goes 0, 1, 2 and back to 0. The test for an empty list also keeps the
    // remainder from dividing by zero.
    if (cardTime > options.cardSeconds && !options.cards.empty()) {
      cardTime = 0;
      card = (card + 1) % options.cards.size();
    }
    Refresh();
  }

  void TickLoads(float dt) {
    std::vector<PendingLoad> due;
    for (auto it = loads.begin(); it != loads.end();) {
      it->left -= dt;
      // A load with 0.1 seconds left is due in a frame of 0.2 seconds, and so is one with exactly
      // 0 left.
      if (it->left > 0) {
        ++it;
        continue;
      }
      due.push_back(*it);
      // erase returns the next entry, so the iterator must not be advanced as well.
      it = loads.erase(it);
    }
    for (const PendingLoad& p : due) {
      std::shared_ptr<AdState> ad = p.ad.lock();
      if (!ad) continue;
      // Read when the load falls due, not when it was asked for, so switching failLoads also
      // affects loads already waiting.
      if (options.failLoads) {
        Notify(ad, Notice::FailedToLoad, "no ad to fill (ads.house.failLoads)");
        continue;
      }
      AdNetworkA::Event e;
      e.notice = Notice::Loaded;
      Notify(ad, std::move(e), true);
    }
  }

  float SecondsLeft() const {
    if (full.kind != Showing::Video) return 0;
    // Held at 0, because `elapsed` passes videoSeconds while a finished video stays open.
    return std::max(0.0f, options.videoSeconds - full.elapsed);
  }

  bool BannerShown() const {
    std::shared_ptr<AdState> a = bannerA.lock();
    // Nothing sets bannerB back to false, so once network B has shown its strip, hiding network
    // A's banner no longer changes the answer.
    return bannerB || (a && a->loaded && !a->hidden);
  }

  // The overlay is made on first use, so scenes without ads carry none of it.
  void Build();
  void EnsureBuilt() {
    if (!built) Build();
  }
  void Refresh();
  // One of the labels' words.
  std::string Said(const std::string& name) const {
    auto it = options.words.find(name);
    // A name without words gives an empty label and adds no entry to the map.
    return it == options.words.end() ? "" : it->second;
  }
  bool built = false;
};

namespace {
// Runs the network's clock from the overlay's frame moment.
class HouseAdScreen : public Component {
 public:
  // Weak, because the overlay belongs to the persistent scene and must not keep the ads' state
  // alive.
  std::weak_ptr<HouseAds::Impl> house;
  void Update() override {
    // Unscaled time lets loads and countdowns run on while the game's own time is slowed or
    // stopped.
    if (auto h = house.lock()) h->Tick(Time::unscaledDeltaTime());
  }
};
}  // namespace

void HouseAds::Impl::Build() {
  // Stays set for good: the overlay is built once, and Refresh skips widgets whose Ref gives null.
  built = true;
  Scene* scene = world.persistentScene();
  GameObject* root = scene->CreateObject("HouseAds");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 30000;  // over every canvas of the game
  canvas->matchWidthOrHeight = 0.5f;
  root->AddComponent<HouseAdScreen>()->house = weak_from_this();
  std::weak_ptr<Impl> self = weak_from_this();
  // One function serves both close buttons, since Close reads from `full` which ad is meant.
  auto closer = [self] {
    if (auto h = self.lock()) h->Close();
  };

  GameObject* b = Element(scene, "Banner", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0});
  Fill(b, kBannerColour);
  b->AddComponent<Button>()->onClick.AddListener([self] {
    if (auto h = self.lock()) h->BannerTapped();
  });
  bannerText = Label(Element(scene, "Card", b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {0, 0}), 24, "#ffe48c", "");
  banner = b;

  GameObject* i = Element(scene, "Interstitial", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(i, kCardColour);
  interCard = Label(Element(scene, "Card", i, {0, 0.3f}, {1, 0.7f}, {0.5f, 0.5f}, {-48, 0}, {0, 0}), 34, "#ffffff", "");
  // The count has the same corner, size and offset as the close button, and Refresh shows one in
  // place of the other.
  interCount = Label(Element(scene, "Count", i, {1, 1}, {1, 1}, {1, 1}, {120, 64}, {-16, -16}), 32, "#ffffff", "");
  interstitial = i;
  interClose = CloseButton(scene, i, closer, &interCloseLabel);

  GameObject* v = Element(scene, "Video", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(v, kCardColour);
  videoCard = Label(Element(scene, "Card", v, {0, 0.3f}, {1, 0.7f}, {0.5f, 0.5f}, {-48, 0}, {0, 0}), 34, "#ffffff", "");
  // On the left, because a video's close button is shown at the top right from the start.
  videoCountdown = Label(Element(scene, "Countdown", v, {0, 1}, {0, 1}, {0, 1}, {200, 96}, {16, -16}), 72, "#ffd633", "");
  video = v;
  videoClose = CloseButton(scene, v, closer, &videoCloseLabel);
  // Hides the panels with nothing to show at once, without waiting for the first Tick.
  Refresh();
}

// Derives what the widgets show from the state and changes no ad state itself, so it can be called
// after any change.
void HouseAds::Impl::Refresh() {
  static const std::string none;
  const std::string& text =
      options.cards.empty() ? none : Words(options.cards[card % options.cards.size()], options.language);
  // A full-screen ad covers the banner without touching the banner's own flags, so the strip
  // returns when the ad closes.
  if (GameObject* b = banner.Get()) b->SetActive(BannerShown() && full.kind == Showing::None);
  if (Text* t = bannerText.Get()) t->text = text;
  if (GameObject* i = interstitial.Get()) {
    bool shown = full.kind == Showing::Interstitial;
    i->SetActive(shown);
    // Rounding up shows the seconds still to wait: with a limit of 3 and 0.5 elapsed, 2.5 is left
    // and "3" is shown. At 3.0 the number goes and the close button appears.
    bool counting = shown && full.elapsed < options.interstitialCloseAfter;
    if (GameObject* c = interClose.Get()) c->SetActive(shown && !counting);
    if (Text* c = interCount.Get())
      c->text = counting ? std::to_string(int(std::ceil(options.interstitialCloseAfter - full.elapsed))) : "";
    if (Text* c = interCard.Get()) c->text = text;
  }
  if (GameObject* v = video.Get()) {
    v->SetActive(full.kind == Showing::Video);
    if (Text* c = videoCountdown.Get())
      c->text = full.ended ? "" : std::to_string(int(std::ceil(SecondsLeft())));
    if (Text* c = videoCard.Get()) c->text = full.ended ? Said("thanks") : text;
  }
  // SetLanguage changes only the options, so words and fonts are written again on each refresh and
  // follow at the next Tick.
  for (const Ref<Text>* label : {&interCloseLabel, &videoCloseLabel})
    if (Text* t = label->Get()) t->text = Said("close");
  for (const Ref<Text>* label : {&bannerText, &interCard, &interCount, &videoCountdown, &videoCard, &interCloseLabel,
                                 &videoCloseLabel})
    if (Text* t = label->Get()) t->font = options.font;
}

// The ad objects network A hands out.
class HouseAdA : public AdNetworkA::Ad {
 public:
  HouseAdA(const std::shared_ptr<HouseAds::Impl>& house, AdKind kind) : house_(house), state_(std::make_shared<AdState>()) {
    state_->kind = kind;
    // The overlay's component drives Tick, so without the overlay a load would not count down.
    house->EnsureBuilt();
    // A banner shows by itself once loaded, until hidden; the newest banner is the one shown.
    if (kind == AdKind::Banner) house->bannerA = state_;
  }
  void Subscribe(Notice notice, AdNetworkA::Handler handler) override {
    state_->handlers[notice].push_back(std::move(handler));
  }
  void LoadAd(const AdNetworkA::Request&) override {
    // The delay is copied now, so changing loadDelay later does not move a load already waiting.
    if (auto h = house_.lock()) h->loads.push_back({state_, h->options.loadDelay});
  }
  bool IsLoaded() const override { return state_->loaded; }
  void Show() override {
    if (auto h = house_.lock()) h->ShowA(state_);
  }
  void Hide() override {
    // Matters for banners only; ShowA clears it again.
    state_->hidden = true;
    if (auto h = house_.lock()) h->Refresh();
  }

 private:
  std::weak_ptr<HouseAds::Impl> house_;
  std::shared_ptr<AdState> state_;
};

// Owns the HouseAds whose Impl network B shares. Ad ids, banner sizes and positions are ignored,
// as are the details of a load request.
class HouseNetworkA : public AdNetworkA {
 public:
  HouseNetworkA(World& world, HouseAds::Options options) : house_(world, std::move(options)) {}
  void Initialize(const std::string&) override {}
  std::unique_ptr<Ad> CreateBanner(const std::string&, BannerSize, Position) override {
    return std::make_unique<HouseAdA>(house_.impl(), AdKind::Banner);
  }
  std::unique_ptr<Ad> CreateInterstitial(const std::string&) override {
    return std::make_unique<HouseAdA>(house_.impl(), AdKind::Interstitial);
  }
  std::unique_ptr<Ad> CreateRewardedAd(const std::string&) override {
    return std::make_unique<HouseAdA>(house_.impl(), AdKind::Rewarded);
  }
  void SetLanguage(const Language& language) override {
    HouseAds::Options& o = house_.options();
    o.language = language.code;
    o.font = language.font;
    // Words that are empty or not listed leave the earlier ones in place, so a partial language
    // does not blank the labels.
    for (const auto& [name, words] : language.words)
      if (!words.empty()) o.words[name] = words;
  }
  HouseAds* house() { return &house_; }

 private:
  HouseAds house_;
};

// Shares the Impl with network A, so a video of one network blocks the full-screen ads of the
// other.
class HouseNetworkB : public AdNetworkB {
 public:
  explicit HouseNetworkB(std::shared_ptr<HouseAds::Impl> impl) : impl_(std::move(impl)) {}
  void Initialize(const std::string&) override {
    impl_->EnsureBuilt();
    // A repeated Initialize must not restart the clock, or placements already ready would stop
    // being so for another loadDelay seconds.
    if (impl_->initializedB) return;
    impl_->initializedB = true;
    impl_->sinceInitB = 0;
  }
  bool IsReady() override { return impl_->ReadyB("video"); }
  bool IsReady(const std::string& placementId) override { return impl_->ReadyB(placementId); }
  void SetBannerPosition(BannerPosition) override {}  // the strip is always at the bottom centre
  void ShowBanner(const std::string& placementId) override {
    // A banner asked for too early is dropped, not remembered; the caller has to ask again once
    // IsReady is true.
    if (!impl_->ReadyB(placementId)) return;
    impl_->bannerB = true;
    impl_->Refresh();
  }
  void Show(const std::string& placementId, ShowOptions options) override { impl_->ShowB(placementId, std::move(options)); }

 private:
  std::shared_ptr<HouseAds::Impl> impl_;
};

HouseAds::HouseAds(World& world, Options options) : impl_(std::make_shared<Impl>(world, std::move(options))) {}
HouseAds::~HouseAds() = default;

HouseAds::Options& HouseAds::options() { return impl_->options; }
HouseAds::Showing HouseAds::showing() const { return impl_->full.kind; }
bool HouseAds::bannerShown() const { return impl_->BannerShown(); }
float HouseAds::secondsLeft() const { return impl_->SecondsLeft(); }
void HouseAds::Close() { impl_->Close(); }
void HouseAds::Tick(float dt) { impl_->Tick(dt); }

// Each default in Options is handed on as the fallback for its setting, so settings need to name
// only what they change.
HouseAds::Options HouseAds::ReadOptions(const Settings& s) {
  Options o;
  o.loadDelay = float(s.GetNumber("ads.house.loadDelay", o.loadDelay));
  o.interstitialCloseAfter = float(s.GetNumber("ads.house.interstitialCloseAfter", o.interstitialCloseAfter));
  o.videoSeconds = float(s.GetNumber("ads.house.videoSeconds", o.videoSeconds));
  o.failLoads = s.GetBool("ads.house.failLoads", o.failLoads);
  o.failShows = s.GetBool("ads.house.failShows", o.failShows);
  o.rewardAmount = s.GetNumber("ads.house.rewardAmount", o.rewardAmount);
  o.rewardType = s.GetString("ads.house.rewardType", o.rewardType);
  o.cardSeconds = float(s.GetNumber("ads.house.cardSeconds", o.cardSeconds));
  std::vector<std::map<std::string, std::string>> cards;
  // Stays null unless ads, house and cards are there with the right types, and then the loop is
  // skipped and the default cards remain.
  const nlohmann::json* list = nullptr;
  if (auto ads = s.Values().find("ads"); ads != s.Values().end() && ads->is_object())
    if (auto house = ads->find("house"); house != ads->end() && house->is_object())
      if (auto found = house->find("cards"); found != house->end() && found->is_array()) list = &*found;
  for (size_t i = 0; list && i < list->size(); ++i) {
    const nlohmann::json& c = (*list)[i];
    std::map<std::string, std::string> words;
    // A bare text goes under the language "", which Words tries for a language without a text of
    // its own.
    if (c.is_string()) words[""] = c.get<std::string>();
    if (c.is_object())
      for (const auto& [language, text] : c.items())
        if (text.is_string() && !text.get<std::string>().empty()) words[language] = text.get<std::string>();
    // An empty bare text still made an entry above, so it needs its own test; in objects, empty
    // texts were already passed over.
    if (words.empty() || (c.is_string() && c.get<std::string>().empty())) {
      Log::Error("settings: ads.house.cards." + std::to_string(i) +
                 ": a card is a text, or an object of texts by language; it is left out");
      continue;
    }
    cards.push_back(std::move(words));
  }
  // The default cards give way only when at least one card from the settings was usable.
  if (!cards.empty()) o.cards = std::move(cards);
  return o;
}

const std::string& HouseAds::Words(const std::map<std::string, std::string>& card, const std::string& language) {
  static const std::string none;
  // Tries the language, then "", then "en", and at last the first entry in key order. For "fr", a
  // card with "de" and "en" gives the English text, and one with "de" and "es" the German. The
  // result refers into `card` and lasts only as long as it does.
  for (const std::string& key : {language, std::string(), std::string("en")})
    if (auto it = card.find(key); it != card.end()) return it->second;
  return card.empty() ? none : card.begin()->second;
}

// The returned pointer leads into network A's object, which the world's services own from here on,
// so it is good only until adNetworkA is replaced or destroyed.
HouseAds* InstallHouseAds(World& world, const Settings& settings) {
  auto a = std::make_unique<HouseNetworkA>(world, HouseAds::ReadOptions(settings));
  HouseAds* house = a->house();
  world.services().adNetworkB = std::make_unique<HouseNetworkB>(house->impl());
  world.services().adNetworkA = std::move(a);
  return house;
}

}  // namespace engine
