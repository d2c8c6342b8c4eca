// Drawing with SDL's software renderer: a 1,000-sprite scene at 540 x 960.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <sstream>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Renderer.h"
#include "platform/view/Screen.h"
#include "platform/view/ViewSystem.h"

namespace {
using namespace engine;

// 1,000 sprites of every shape over the view, a tenth of them glyphs.
std::string SpriteScene() {
  const char* shapes[] = {"rect", "roundrect", "circle", "triangle", "line"};
  std::ostringstream s;
  s << R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
  for (int i = 0; i < 1000; ++i) {
    // 25 columns and 40 rows. Sprite 999 is in column 24 and row 39, at x = -2.6 + 5.28 = 2.68 and
    // y = -4.6 + 8.97 = 4.37.
    float x = -2.6f + (i % 25) * 0.22f, y = -4.6f + (i / 25) * 0.23f;
    s << R"(, {"name": "S)" << i << R"(", "position": [)" << x << ", " << y << R"(, 0], "rotation": [0, 0, )" << i % 90
      << R"(], "components": [{"type": "SpriteRenderer", )";
    // The glyphs take half of the places where i % 5 is 0, so the scene has 100 glyphs, 100 rects
    // and 200 of each other shape.
    if (i % 10 == 0) s << R"("glyph": "⭐")";
    else s << R"("shape": ")" << shapes[i % 5] << '"';
    // Sprites 0.3 wide stand 0.22 apart, so neighbours overlap, and the alpha of 0.9 makes the
    // overlaps blend.
    s << R"(, "size": [0.3, 0.3], "color": [)" << (i % 7) / 7.0 << ", 0.5, " << (i % 3) / 3.0 << ", 0.9]}]}";
  }
  s << "]}";
  return s.str();
}

void BM_Draw1000Sprites(benchmark::State& state) {
  app::RegisterAll(TypeRegistry::Get());
  Log::SetSink([](std::string_view) {});
  World world;
  world.MakeCurrent();
  Screen::SetSize(540, 960);
  app::AddSystems(world);
  std::vector<std::string> problems;
  if (!world.LoadSceneText(SpriteScene(), "Sprites", "Sprites.json", &problems)) {
    state.SkipWithError(problems.empty() ? "scene did not load" : problems[0].c_str());
    return;
  }
  auto* view = world.GetSystem<ViewSystem>();
  // Must be on before the Step below, which builds the list. The loop then draws that one list
  // repeatedly, so no game work is timed.
  view->SetBuildDrawList(true);
  world.Step(1.0f / 60);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block destroys this renderer before the SDL renderer it draws with.
    sdl::Renderer renderer(sdl, "assets");
    for (auto _ : state) {
      renderer.Draw(view->drawList(), 540, 960);
      // SDL may queue draw calls, and presenting flushes them, so the pixel work falls inside the
      // iteration.
      SDL_RenderPresent(sdl);
    }
  }
  state.counters["commands"] = double(view->drawList().commands.size());
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Draw1000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
