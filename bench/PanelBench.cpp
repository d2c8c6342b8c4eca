// Opening the main scene's panels over stage 1, drawn as the window draws in
// software: only what changed since the frame before (the upload to the screen
// left out). BM_PanelFirstOpen draws the frame that shows the panel with a new
// renderer each time, so none of the panel's pictures (texts, drawings) are kept
// yet; BM_PanelOpenAgain with one renderer kept, as a second open in one session.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/lib/Runner.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/Log.h"
#include "platform/view/ViewSystem.h"

namespace {
namespace fs = std::filesystem;

const char* const kPanels[] = {"HintPanel", "NoHintPanel", "ClearPanel", "FailPanel", "SelectPanel", "SettingsPanel",
                               "SkipPanel", "SoonPanel"};

struct PanelSession {
  std::unique_ptr<app::Session> session;
  engine::GameObject* panel = nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<sdl::Renderer> renderer;

  explicit PanelSession(const std::string& name) {
    engine::Log::SetSink([](std::string_view) {});
    app::RunOptions o;
    o.scenes = {"MainScene"};
    o.stage = 1;
    o.assets = TM_SOURCE_DIR "/assets";
    o.data = (fs::temp_directory_path() / "tm-panel-bench").string();
    fs::remove_all(o.data);
    session = std::make_unique<app::Session>(o);
    if (session->exitCode() != 0) return;
    session->world().GetSystem<engine::ViewSystem>()->SetBuildDrawList(true);
    if (!session->Frames(30)) return;
    if (engine::Scene* main = session->world().FindScene("MainScene")) panel = main->Find("UI/" + name);
  }
  ~PanelSession() {
    renderer.reset();
    session.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // SDL's renderer queues what it is asked and rasterises at a flush: each draw
  // here pays for its own pixels, as the window's upload does.
  const std::vector<SDL_Rect>& Draw() {
    const auto& drawn = renderer->DrawChanges({&session->world().GetSystem<engine::ViewSystem>()->drawList()}, 540, 960, true);
    SDL_RenderFlush(sdl);
    return drawn;
  }
};

void Open(benchmark::State& state, bool fresh) {
  PanelSession p(kPanels[state.range(0)]);
  if (!p.panel) return state.SkipWithError("the panel is not in the main scene");
  state.SetLabel(kPanels[state.range(0)]);
  double share = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (fresh || !p.renderer) {
      p.renderer = std::make_unique<sdl::Renderer>(p.sdl, TM_SOURCE_DIR "/assets");
      p.Draw();
    }
    p.panel->SetActive(true);
    p.session->Frames(1);
    state.ResumeTiming();
    for (const SDL_Rect& r : p.Draw()) share += double(r.w) * r.h / (540 * 960);
    state.PauseTiming();
    p.panel->SetActive(false);
    p.session->Frames(1);
    p.Draw();
    state.ResumeTiming();
  }
  state.counters["screen_drawn"] = share / double(state.iterations());
}

void BM_PanelFirstOpen(benchmark::State& state) { Open(state, true); }
BENCHMARK(BM_PanelFirstOpen)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_PanelOpenAgain(benchmark::State& state) { Open(state, false); }
BENCHMARK(BM_PanelOpenAgain)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The parts of a panel alone: the dim layer over the whole screen, and a card.
void BM_PanelPieces(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/assets");
    engine::DrawList list;
    engine::DrawCommand d;
    d.kind = engine::DrawCommand::Kind::Sprite;
    d.clip = {0, 0, 540, 960};
    d.color = state.range(0) == 0 ? engine::Color{0.05f, 0.05f, 0.1f, 0.6f} : engine::Color{0.99f, 0.97f, 0.92f, 1};
    d.local = state.range(0) == 0 ? engine::Rect{-270, -480, 540, 960} : engine::Rect{-230, -180, 460, 360};
    d.toScreen = {1, 0, 0, 1, 270, 480};
    d.sprite.shape = state.range(0) == 0 ? engine::Sprite::Shape::Rect : engine::Sprite::Shape::RoundRect;
    d.sprite.corner = 0.06f;
    list.commands.push_back(d);
    for (auto _ : state) {
      renderer.Draw(list, 540, 960);
      SDL_RenderFlush(sdl);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PanelPieces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
