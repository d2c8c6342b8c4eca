// The answer components and the reward path: one stage frame with a running stage
// timer, three gauges and a number pad, and a watched video's "finished" up to the
// saved record.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "account/Database.h"
#include "answers/GaugeBar.h"
#include "answers/GaugeBarKeep.h"
#include "answers/GaugeBarKeepClick.h"
#include "answers/NumberPad.h"
#include "answers/Timer.h"
#include "app/lib/RegisterAll.h"
#include "core/DatabaseManager.h"
#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "hints_ads/NexaAdRewardVideo.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/Services.h"

namespace {
using namespace engine;
using namespace Tarvessa_Mirelow;

// The object names are what the rest of the code looks up: Game takes the Database from "Record",
// and HintCheckHelper names its two images and its count text by their paths under Canvas.
const char* kMain = R"({"objects": [
  {"name": "Boot", "components": [{"type": "MainSystemStart"}]},
  {"name": "Record", "components": [{"type": "Database"}]},
  {"name": "Main", "components": [{"type": "MainScene"},
    {"type": "HintCheckHelper", "hintOn": "Canvas/On", "hintOff": "Canvas/Off", "hintCount": "Canvas/Count"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// The limits of 1000000000 on the clock and the two hold gauges are far beyond what a run is meant
// to reach, so the measured frames stay those of a stage still being played.
const char* kStage = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Seconds", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Entry", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Bar1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Bar2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Bar3", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "Clock", "components": [{"type": "Timer", "remainingTime": 1000000000, "second": "Canvas/Seconds"}]},
  {"name": "Pad", "components": [{"type": "NumberPad", "text": "Canvas/Entry", "answer": 42}]},
  {"name": "Tap", "components": [{"type": "GaugeBar", "maxValue": 20, "targetImage": "Canvas/Bar1"}]},
  {"name": "Hold", "components": [{"type": "GaugeBarKeep", "maxTime": 1000000000, "targetImage": "Canvas/Bar2"}]},
  {"name": "HoldTap", "components": [{"type": "GaugeBarKeepClick", "maxValue": 1000000000, "targetImage": "Canvas/Bar3"}]}]})";

// Both scenes loaded into one world and taken through a first frame. MainSystem's state outlives a
// Game, and the benchmark library may call a benchmark function several times in one process, so
// that state is reset before the scenes load and again on destruction. The destructor's body runs
// while world still exists, since members are destroyed after it.
struct Game {
  World world;
  Game() {
    // Comes before the loads because the scene texts name their components by type.
    app::RegisterAll(TypeRegistry::Get());
    Log::SetSink([](std::string_view) {});
    world.MakeCurrent();
    app::AddSystems(world);
    MainSystem::ResetForNewRun();
    std::vector<std::string> problems;
    // The stage is loaded only if the main scene was. On failure the constructor returns early
    // with ok false, so a benchmark has to test ok before it uses Get.
    ok = world.LoadSceneText(kMain, "MainScene", "MainScene.json", &problems) &&
         world.LoadSceneText(kStage, "Stage1", "Stage1.json", &problems);
    if (!ok) return;
    // Done before the first Step, so the record component is already signed up when the first
    // frame runs.
    MainSystem::Instance()->DatabaseManager()->SignupDatabase(world.Find("Record")->GetComponent<Database>());
    // This frame takes the work of starting the components out of the timed loop.
    world.Step(1.0f / 60);
  }
  ~Game() { MainSystem::ResetForNewRun(); }
  template <class T>
  T* Get(const char* path) {
    // GetComponent is called on whatever Find returns, so the path must name an object of a loaded
    // scene.
    return world.Find(path)->GetComponent<T>();
  }
  bool ok = false;
};

void BM_StageFrameTimerGaugesPad(benchmark::State& state) {
  Game g;
  if (!g.ok) return state.SkipWithError("scenes did not load");
  auto* pad = g.Get<NumberPad>("Pad");
  auto* tap = g.Get<GaugeBar>("Tap");
  g.Get<Timer>("Clock")->Initialize();
  g.Get<GaugeBarKeep>("Hold")->Active();
  g.Get<GaugeBarKeepClick>("HoldTap")->Active();
  int frame = 0;
  for (auto _ : state) {
    // A key and a tap every frame, taken back on the next.
    if (frame % 2 == 0) {
      // Even frames type a single digit out of 0, 2, 4, 6 and 8, and the odd frame after it
      // deletes that digit. Frame 4 types 4 and frame 5 removes it before frame 6 types 6, so the
      // entry does not grow and does not become the answer 42.
      pad->NumberInput(frame % 10);
      tap->CountPlus();
    } else {
      pad->Delete();
      tap->CountMinus();
    }
    g.world.Step(1.0f / 60);
    ++frame;
  }
  // The world's own total, which includes the frame stepped in Game's constructor.
  state.counters["frames"] = double(g.world.time().frameCount);
}
BENCHMARK(BM_StageFrameTimerGaugesPad)->Unit(benchmark::kMicrosecond);

// A network B that keeps the result callback for the benchmark to call.
class HeldNetworkB : public AdNetworkB {
 public:
  void Initialize(const std::string&) override {}
  bool IsReady() override { return true; }
  bool IsReady(const std::string&) override { return true; }
  void SetBannerPosition(BannerPosition) override {}
  void ShowBanner(const std::string&) override {}
  // Shows nothing and reports nothing by itself: the result arrives when the benchmark calls the
  // stored callback. A later Show replaces the callback of the one before.
  void Show(const std::string&, ShowOptions o) override { callback = std::move(o.resultCallback); }
  std::function<void(ShowResult)> callback;
};

void BM_RewardFinishedToSavedRecord(benchmark::State& state) {
  Game g;
  if (!g.ok) return state.SkipWithError("scenes did not load");
  auto network = std::make_unique<HeldNetworkB>();
  HeldNetworkB* b = network.get();
  // The world's services own the network from here on, so b is valid only as long as g keeps it
  // there. It is put in place before the scene with the video component is loaded.
  g.world.services().adNetworkB = std::move(network);
  std::vector<std::string> problems;
  g.world.LoadSceneText(R"({"objects": [{"name": "Video", "components": [{"type": "NexaAdRewardVideo"}]}]})", "Ads",
                        "Ads.json", &problems);
  auto* video = g.Get<NexaAdRewardVideo>("Video");
  for (auto _ : state) {
    // The request is made anew for each iteration but kept out of the measured time, which leaves
    // the handling of the result as the timed part.
    state.PauseTiming();
    video->ShowRewarded();
    state.ResumeTiming();
    b->callback(AdNetworkB::ShowResult::Finished);  // log, hint, record save, display
  }
  // The hint total after the loop, a visible sign of whether the rewards reached the game data.
  state.counters["hints"] = double(MainSystem::Instance()->GameDataManager()->hint);
}
BENCHMARK(BM_RewardFinishedToSavedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
