// The per-frame cost of a stage played in the main scene: headless (what tarvessa-play
// and the tests run), with its draw list built, with that list drawn whole by SDL's
// software renderer at 540 x 960, and drawn as the window draws in software: only
// what changed since the frame before (the upload to the screen left out); and
// headless with the stage paused, as under a panel.
// One benchmark per stage scene that exists among stages 1 to 20, and two stages
// played through their solve replays.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/Runner.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/Log.h"
#include "platform/view/ViewSystem.h"
#include "stages/StageReplay.h"

namespace {
namespace fs = std::filesystem;

constexpr int kFirst = 1, kLast = 20;
constexpr int kWarmFrames = 30;  // the stage loaded, the banner in, first animations begun

// A session playing stage `n` in the main scene, a fresh record in a data folder of its own.
std::unique_ptr<app::Session> StageSession(int n, bool drawList, const std::string& script = "") {
  engine::Log::SetSink([](std::string_view) {});
  app::RunOptions o;
  o.scenes = {"MainScene"};
  o.stage = n;
  o.script = script;
  o.assets = TM_SOURCE_DIR "/assets";
  o.data = (fs::temp_directory_path() / ("tm-stage-bench-" + std::to_string(n))).string();
  fs::remove_all(o.data);
  auto session = std::make_unique<app::Session>(o);
  if (session->exitCode() != 0) return nullptr;
  if (auto* view = session->world().GetSystem<engine::ViewSystem>()) view->SetBuildDrawList(drawList);
  if (!session->Frames(kWarmFrames) || !session->world().FindScene("Stage" + std::to_string(n))) return nullptr;
  return session;
}

// Headless frames of stage range(0); paused, the stage stands still as under a panel.
void PlayHeadless(benchmark::State& state, bool paused) {
  int n = int(state.range(0));
  auto session = StageSession(n, false);
  if (!session) return state.SkipWithError("the stage did not load");
  if (paused) session->world().Pause("bench");
  int before = session->world().time().frameCount;
  for (auto _ : state) session->Frames(1);
  // Every iteration played a frame of the stage, still loaded at the end.
  if (session->world().time().frameCount - before != int(state.iterations()) ||
      !session->world().FindScene("Stage" + std::to_string(n)))
    state.SkipWithError("the frames were not all played");
  state.counters["frames"] = double(state.iterations());
}

void BM_StageFrameHeadless(benchmark::State& state) { PlayHeadless(state, false); }
void BM_StageFramePaused(benchmark::State& state) { PlayHeadless(state, true); }

// The frame with its draw list built: the game's side of drawing, without the pixels.
void BM_StageFrameDrawList(benchmark::State& state) {
  int n = int(state.range(0));
  auto session = StageSession(n, true);
  if (!session) return state.SkipWithError("the stage did not load");
  auto* view = session->world().GetSystem<engine::ViewSystem>();
  for (auto _ : state) session->Frames(1);
  state.counters["commands"] = double(view->drawList().commands.size());
}

void BM_StageFrameDrawn(benchmark::State& state) {
  int n = int(state.range(0));
  auto session = StageSession(n, true);
  if (!session) return state.SkipWithError("the stage did not load");
  auto* view = session->world().GetSystem<engine::ViewSystem>();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/assets");
    for (auto _ : state) {
      session->Frames(1);
      renderer.Draw(view->drawList(), 540, 960);
      SDL_RenderPresent(sdl);
    }
  }
  state.counters["commands"] = double(view->drawList().commands.size());
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A 540 x 960 software surface drawn as the window draws it.
class Surface {
 public:
  Surface()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<sdl::Renderer>(sdl_, TM_SOURCE_DIR "/assets")) {}
  ~Surface() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void Forget() { renderer_->Forget(); }
  // The share of the surface drawn.
  double Draw(const engine::DrawList& list) {
    const std::vector<SDL_Rect>& drawn = renderer_->DrawChanges({&list, &notes_}, 540, 960, true);
    SDL_RenderFlush(sdl_);
    double area = 0;
    for (const SDL_Rect& r : drawn) area += double(r.w) * r.h;
    return area / (540.0 * 960);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<sdl::Renderer> renderer_;
  engine::DrawList notes_;  // the window's notices: none
};

// One frame played and drawn per iteration, as the window draws it (or whole),
// with the share of frames that changed and of the surface drawn.
void PlayDrawn(benchmark::State& state, app::Session& session, bool whole) {
  auto* view = session.world().GetSystem<engine::ViewSystem>();
  Surface surface;
  surface.Draw(view->drawList());
  double drawn = 0, changed = 0;
  for (auto _ : state) {
    session.Frames(1);
    if (whole) surface.Forget();
    double share = surface.Draw(view->drawList());
    drawn += share;
    changed += share > 0;
  }
  state.counters["drawn%"] = 100 * drawn / double(state.iterations());
  state.counters["changed%"] = 100 * changed / double(state.iterations());
}

// Frames with nothing moving after the warm-up: the window draws what little changed.
void BM_StageFrameWindow(benchmark::State& state) {
  auto session = StageSession(int(state.range(0)), true);
  if (!session) return state.SkipWithError("the stage did not load");
  PlayDrawn(state, *session, false);
}

// A stage played by its solve replay from the warm-up on, each frame drawn as
// the window draws it, or whole when the second argument is 1. Stage 18 drags
// four shapes one after another (something moves in most frames), stage 10
// counts down five seconds; then the clear panel opens. One iteration is one
// frame of that run, so every run plays the same frames.
void BM_StageSolveWindow(benchmark::State& state) {
  int n = int(state.range(0));
  auto session = StageSession(n, true, stagereplay::ReplayOf(n, "solve", TM_SOURCE_DIR "/stages"));
  if (!session) return state.SkipWithError("the stage did not load");
  PlayDrawn(state, *session, state.range(1) != 0);
  if (session->stageClears() != 1) state.SkipWithError("the stage did not clear once");
}

void BuiltStages(benchmark::internal::Benchmark* b) {
  for (int n = kFirst; n <= kLast; ++n)
    if (fs::exists(TM_SOURCE_DIR "/assets/scenes/Stage" + std::to_string(n) + ".json")) b->Arg(n);
}

BENCHMARK(BM_StageFrameHeadless)->Apply(BuiltStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFramePaused)->Apply(BuiltStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameDrawList)->Apply(BuiltStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameDrawn)->Apply(BuiltStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFrameWindow)->Apply(BuiltStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageSolveWindow)->Args({18, 0})->Args({18, 1})->Iterations(240 - kWarmFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageSolveWindow)->Args({10, 0})->Args({10, 1})->Iterations(420 - kWarmFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
