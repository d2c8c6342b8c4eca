// Drawings (SVG sprites) with SDL's software renderer at 540 x 960: a stage played
// in the main scene with its glyph sprites swapped for their drawings
// (assets/art/index.json), each frame drawn whole, and the first frame of a fresh
// renderer, when each drawing on screen is rasterised once.
// Counter "rasterised" is how many rasterisations the timed frames caused (0: every
// frame drew from the cache).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "app/lib/Runner.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/Log.h"
#include "platform/view/ViewSystem.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

// Stage `n`'s scene with every glyph sprite drawn from its drawing; `swapped` counts them.
std::string DrawnStage(int n, int* swapped) {
  nlohmann::json index = ReadJson(TM_SOURCE_DIR "/assets/art/index.json");
  nlohmann::json scene = ReadJson(TM_SOURCE_DIR "/assets/scenes/Stage" + std::to_string(n) + ".json");
  auto walk = [&](auto&& self, nlohmann::json& v) -> void {
    if (v.is_object()) {
      if (v.contains("glyph") && v["glyph"].is_string() && index["glyphs"].contains(v["glyph"].get<std::string>())) {
        v["svg"] = index["glyphs"][v["glyph"].get<std::string>()]["svg"];
        v.erase("glyph");
        ++*swapped;
      }
      for (auto& [k, x] : v.items()) self(self, x);
    } else if (v.is_array()) {
      for (auto& x : v) self(self, x);
    }
  };
  walk(walk, scene);
  return scene.dump();
}

// Stage `n` played in the main scene from a copy of the assets (links to the
// real files) whose stage scene draws its glyph sprites from their drawings.
struct DrawnWorld {
  std::unique_ptr<app::Session> session;
  ViewSystem* view = nullptr;
  int swapped = 0;
  std::string problem;
  explicit DrawnWorld(int n) {
    Log::SetSink([](std::string_view) {});
    fs::path root = fs::temp_directory_path() / ("tm-art-bench-" + std::to_string(n));
    fs::remove_all(root);
    fs::create_directories(root / "assets/scenes");
    for (const auto& e : fs::directory_iterator(TM_SOURCE_DIR "/assets"))
      if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), root / "assets" / e.path().filename());
    std::string stage = "Stage" + std::to_string(n) + ".json";
    for (const auto& e : fs::directory_iterator(TM_SOURCE_DIR "/assets/scenes"))
      if (e.path().filename() != stage) fs::create_symlink(e.path(), root / "assets/scenes" / e.path().filename());
    std::ofstream(root / "assets/scenes" / stage) << DrawnStage(n, &swapped);
    app::RunOptions o;
    o.scenes = {"MainScene"};
    o.stage = n;
    o.assets = (root / "assets").string();
    o.data = (root / "data").string();
    session = std::make_unique<app::Session>(o);
    if (session->exitCode() != 0) {
      problem = "the session did not start";
      return;
    }
    view = session->world().GetSystem<ViewSystem>();
    view->SetBuildDrawList(true);
    if (!session->Frames(60) || !session->world().FindScene("Stage" + std::to_string(n))) problem = "the stage did not load";
  }
  void Step() { session->Frames(1); }
};

// Steady frames: the stage's frame played and drawn whole, its drawings from the cache.
void BM_ArtStageFrame(benchmark::State& state) {
  DrawnWorld w(int(state.range(0)));
  if (!w.problem.empty()) return state.SkipWithError(w.problem.c_str());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/assets");
    renderer.Draw(w.view->drawList(), 540, 960);
    int before = renderer.images().rasterised();
    for (auto _ : state) {
      w.Step();
      renderer.Draw(w.view->drawList(), 540, 960);
      SDL_RenderPresent(sdl);
    }
    state.counters["drawings"] = w.swapped;
    state.counters["rasterised"] = renderer.images().rasterised() - before;
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// The first frame of a fresh renderer: every drawing on screen rasterised once.
void BM_ArtStageFirstFrame(benchmark::State& state) {
  DrawnWorld w(int(state.range(0)));
  if (!w.problem.empty()) return state.SkipWithError(w.problem.c_str());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  int rasterised = 0;
  for (auto _ : state) {
    sdl::Renderer renderer(sdl, TM_SOURCE_DIR "/assets");
    renderer.Draw(w.view->drawList(), 540, 960);
    SDL_RenderPresent(sdl);
    rasterised = renderer.images().rasterised();
  }
  state.counters["rasterised"] = rasterised;
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// 20: eighteen faces; 42: twelve daisies; 51: the most kinds of drawing in one stage; 44, 46,
// 68, 71, 76 and 85: large drawings (a house, a cradle, a robot) over whole-screen grounds.
BENCHMARK(BM_ArtStageFrame)->Arg(20)->Arg(42)->Arg(44)->Arg(45)->Arg(46)->Arg(51)->Arg(68)->Arg(71)->Arg(76)->Arg(85)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtStageFirstFrame)->Arg(20)->Arg(42)->Arg(45)->Arg(51)->Unit(benchmark::kMillisecond);

}  // namespace
